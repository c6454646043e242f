#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerInteraction.h"

int ScriptEmployerInteraction::CompareWith(const ScriptEmployerBase* oldEmployer) const
{
    const int common = CompareCommon(oldEmployer);
    if (common != -1) {
        return common;
    }
    return dynamic_cast<const ScriptEmployerInteraction*>(oldEmployer) != nullptr ? WAIT_OLD_CMD : WAIT_NEW_CMD;
}
