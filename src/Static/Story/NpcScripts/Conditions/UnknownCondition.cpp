/*
 * Ties the fallback condition to its registry entry under the key "unknown".
 */
#include "Static/Story/NpcScripts/Conditions/UnknownCondition.h"

#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& UnknownCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }
