#include "Static/Story/Quests/SetShowAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& SetShowAction::Type() const { return LocationQuests::GetActionType(TYPE); }
