#include "Static/Story/Actions/Base/IdleAnimAction.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

const ActionType& IdleAnimAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> IdleAnimAction::Execute()
{
    if (::MapObject* object = MapObject()) {
        object->AddMapComponent<MapObjectAnimQueueComponent>().SetIdleAnim(Utils::RegexString(StringParam(0)));
    }
    return engine::Promise<void>::Resolved();
}
