/*
 * Supplies the descriptor registered among the actions for this type key.
 */
#include "Static/Story/Quests/UnknownAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& UnknownAction::Type() const { return LocationQuests::GetActionType(TYPE); }
