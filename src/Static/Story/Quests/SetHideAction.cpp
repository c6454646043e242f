#include "Static/Story/Quests/SetHideAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& SetHideAction::Type() const { return LocationQuests::GetActionType(TYPE); }
