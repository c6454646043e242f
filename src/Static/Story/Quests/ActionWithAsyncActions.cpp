/*
 * Looks up the registry entry for this kind by its type key.
 */
#include "Static/Story/Quests/ActionWithAsyncActions.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& ActionWithAsyncActions::Type() const { return LocationQuests::GetActionType(TYPE); }
