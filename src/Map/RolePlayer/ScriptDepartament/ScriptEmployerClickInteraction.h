#pragma once
// The script of a tapped object: it replaces idle and other click scripts,
// waits for an interaction and gives way to a scenario. Unlike an interaction
// it lets the character's walks through.

#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"

class ScriptEmployerClickInteraction : public ScriptEmployerBase {
public:
    using ScriptEmployerBase::ScriptEmployerBase;

    int CompareWith(const ScriptEmployerBase* oldEmployer) const override;
    bool NeedEnd() const override;
};
