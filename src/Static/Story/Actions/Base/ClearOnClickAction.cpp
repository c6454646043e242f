/*
 * Removes the whole click component from the object rather than single bindings, and completes at
 * once. Without an object there is nothing to remove.
 */
#include "Static/Story/Actions/Base/ClearOnClickAction.h"

#include "Map/Components/MapObjectsClickActionsComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& ClearOnClickAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> ClearOnClickAction::Execute()
{
    if (::MapObject* object = MapObject()) {
        object->RemoveMapComponent<MapObjectsClickActionsComponent>();
    }
    return engine::Promise<void>::Resolved();
}
