/*
 * Ties the action to the type registered under its TYPE key.
 */
#include "Static/Story/Actions/Base/AddTutorHandToPosAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& AddTutorHandToPosAction::Type() const { return LocationQuests::GetActionType(TYPE); }
