/*
 * Ties the fallback command to its registry entry under the key "unknown".
 */
#include "Static/Story/NpcScripts/Commands/UnknownCommand.h"

#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& UnknownCommand::Type() const { return NPCScripts::GetCommandType(TYPE); }
