/*
 * Tightens the base rules for a script that yields: an undecided comparison ends it, and a PLAY in
 * a cut scene returns before LastStatus records it.
 */
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerAutoRun.h"

int ScriptEmployerAutoRun::CompareWith(const ScriptEmployerBase* oldEmployer) const
{
    const int common = CompareCommon(oldEmployer);
    return common != -1 ? common : END_NEW_CMD;
}

bool ScriptEmployerAutoRun::NeedEnd() const { return ScriptEmployerBase::NeedEnd() || IsEditor() || IsCutScene(); }

void ScriptEmployerAutoRun::UpdateByStatus(int status)
{
    if (status == PLAY && IsCutScene()) {
        return;
    }
    ScriptEmployerBase::UpdateByStatus(status);
}
