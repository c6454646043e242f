#pragma once
// An idle script: it never displaces a running script, does not start in the
// map editor or during a cut scene, and a cut scene holds off its playing.

#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"

class ScriptEmployerAutoRun : public ScriptEmployerBase {
public:
    using ScriptEmployerBase::ScriptEmployerBase;

    int CompareWith(const ScriptEmployerBase* oldEmployer) const override;
    bool NeedEnd() const override;
    // A PLAY during a cut scene is left unapplied, so the one after it plays.
    void UpdateByStatus(int status) override;
};
