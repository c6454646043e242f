/*
 * Hands the child actions to the object's click component and completes at once, so the chain does
 * not wait for a click. Without the object nothing is bound.
 */
#include "Static/Story/Actions/Base/SetOnClickActions.h"

#include "Map/Components/MapObjectsClickActionsComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& SetOnClickActions::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> SetOnClickActions::Execute()
{
    if (::MapObject* object = MapObject()) {
        object->AddMapComponent<MapObjectsClickActionsComponent>().Init(Actions);
    }
    return engine::Promise<void>::Resolved();
}
