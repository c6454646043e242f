/*
 * Settles what happens when a click script meets the one already running: a verdict from
 * CompareCommon stands, and its -1 leaves the choice to the old script's type.
 */
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerClickInteraction.h"

#include "Static/Story/NpcScripts/NPCScript.h"

int ScriptEmployerClickInteraction::CompareWith(const ScriptEmployerBase* oldEmployer) const
{
    const int common = CompareCommon(oldEmployer);
    if (common != -1) {
        return common;
    }
    switch (oldEmployer->Script != nullptr ? oldEmployer->Script->Type : -1) {
    case NPCScript::SCRIPT_TYPE_SCENARIO:
        return END_NEW_CMD;
    case NPCScript::SCRIPT_TYPE_INTERACTION:
        return WAIT_OLD_CMD;
    case NPCScript::SCRIPT_TYPE_AUTO_RUN:
    case NPCScript::SCRIPT_TYPE_CLICK_INTERACTION:
        return PLAY_NEW_CMD;
    default:
        return NONE_CMD;
    }
}

bool ScriptEmployerClickInteraction::NeedEnd() const
{
    // Any one of the three is enough, so the editor or a cutscene ends the script even when the
    // base class would go on.
    return ScriptEmployerBase::NeedEnd() || IsEditor() || IsCutScene();
}
