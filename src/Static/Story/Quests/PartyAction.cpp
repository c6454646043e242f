#include "Static/Story/Quests/PartyAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ::ActionType& PartyAction::Type() const { return LocationQuests::GetActionType(TYPE); }
