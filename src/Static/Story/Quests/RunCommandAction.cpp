#include "Static/Story/Quests/RunCommandAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& RunCommandAction::Type() const { return LocationQuests::GetActionType(TYPE); }
