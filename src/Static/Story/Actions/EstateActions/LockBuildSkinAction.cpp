/*
 * Passes the hold to the deferreds component of the current map and does not wait for any
 * animation.
 */
#include "Static/Story/Actions/EstateActions/LockBuildSkinAction.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& LockBuildSkinAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> LockBuildSkinAction::Execute()
{
    MapBase* map = Game::Map();
    // Without a map, or on a map lacking this component, nothing is held and the chain goes on.
    if (auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr) {
        deferreds->LockBuildSkin();
    }
    return engine::Promise<void>::Resolved();
}
