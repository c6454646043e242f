/*
 * Waits for one tap: it switches the object's lock keys off, chains to the object's click promise
 * and switches the keys on again in the continuation.
 */
#include "Static/Story/Actions/Base/WaitClickObjectAction.h"

#include "Game.h"
#include "Map/Components/MapObjectClickComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& WaitClickObjectAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> WaitClickObjectAction::Execute()
{
    ::MapObject* object = MapObject();
    if (object == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The keys are not removed, only ignored for now, so those still held count again after the
    // tap.
    object->AddMapComponent<MapObjectLockKeysComponent>().SetIsOff(true);
    // The id is copied so that the continuation needs neither the action nor the map object to be
    // alive.
    const int objectId = ObjectId;
    // The object is looked up again: the map may have dropped it meanwhile.
    return object->AddMapComponent<MapObjectClickComponent>().ClickPromise.Then([objectId] {
        const MapBase* map = Game::Map();
        ::MapObject* clicked = map != nullptr ? map->GetById(objectId) : nullptr;
        if (auto* locks = clicked != nullptr ? clicked->GetMapComponent<MapObjectLockKeysComponent>() : nullptr) {
            locks->SetIsOff(false);
        }
    });
}
