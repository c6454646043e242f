#pragma once
// A story scenario: it always takes the character over from another script.

#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"

class ScriptEmployerScenario : public ScriptEmployerBase {
public:
    using ScriptEmployerBase::ScriptEmployerBase;

    int CompareWith(const ScriptEmployerBase* oldEmployer) const override;
};
