#include "Static/Story/Quests/RunScriptAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& RunScriptAction::Type() const { return LocationQuests::GetActionType(TYPE); }
