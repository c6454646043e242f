/*
 * Hands the idle animation to the object's queue component and completes without waiting for it to
 * play. The list of choices is borrowed from AnimAction.
 */
#include "Static/Story/Actions/Base/IdleAnimAction.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Actions/Base/AnimAction.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

const ActionType& IdleAnimAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> IdleAnimAction::Execute()
{
    if (::MapObject* object = MapObject()) {
        // Placeholders in the name are resolved at run time; the parameter keeps them.
        object->AddMapComponent<MapObjectAnimQueueComponent>().SetIdleAnim(Utils::RegexString(StringParam(0)));
    }
    return engine::Promise<void>::Resolved();
}

std::vector<IDropAction::Choice> IdleAnimAction::Drop() const { return AnimAction::AnimationsOf(*this); }

std::string IdleAnimAction::SelectDrop() const { return StringParam(0); }

// Only stores the choice, playing nothing.
void IdleAnimAction::SetSelectDrop(const std::string& value) { SetParam(0, value); }
