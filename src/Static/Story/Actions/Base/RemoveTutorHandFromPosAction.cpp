/*
 * Supplies the type lookup; the action's other methods are inline.
 */
#include "Static/Story/Actions/Base/RemoveTutorHandFromPosAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& RemoveTutorHandFromPosAction::Type() const { return LocationQuests::GetActionType(TYPE); }
