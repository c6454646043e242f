/*
 * Puts one shared key on the map's lockable objects, then starts the cut scene under the same key.
 * SetLockOnAll is static, so a lock can be lifted without this action.
 */
#include "Static/Story/Actions/Base/LockAllAction.h"

#include "Game.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& LockAllAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> LockAllAction::Execute()
{
    SetLockOnAll(true);
    StoryCutScene::Start(LOCK_KEY);
    return engine::Promise<void>::Resolved();
}

void LockAllAction::SetLockOnAll(bool locked)
{
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    for (::MapObject* object : map->MapObjects()) {
        // Objects without the component are passed over, not given one.
        if (auto* keys = object->GetMapComponent<MapObjectLockKeysComponent>()) {
            locked ? keys->AddKey(LOCK_KEY) : keys->RemoveKey(LOCK_KEY);
        }
    }
}
