/*
 * Lets a scenario replace the running script whenever CompareCommon gives no verdict of its own.
 */
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerScenario.h"

#include "Static/Story/NpcScripts/NPCScript.h"

int ScriptEmployerScenario::CompareWith(const ScriptEmployerBase* oldEmployer) const
{
    const int common = CompareCommon(oldEmployer);
    if (common != -1) {
        return common;
    }
    const int oldType = oldEmployer->Script != nullptr ? oldEmployer->Script->Type : -1;
    // The range leans on the order of the type constants: a type numbered outside it, or a missing
    // script, gets NONE_CMD.
    return oldType >= NPCScript::SCRIPT_TYPE_SCENARIO && oldType <= NPCScript::SCRIPT_TYPE_CLICK_INTERACTION ? PLAY_NEW_CMD
                                                                                                              : NONE_CMD;
}
