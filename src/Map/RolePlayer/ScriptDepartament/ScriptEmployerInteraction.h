#pragma once
// An interaction: it interrupts any script but another interaction, which it
// waits for; the interrupted script is offered again when it ends. While it
// drives the character, the command controller queues no walks.

#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"

class ScriptEmployerInteraction : public ScriptEmployerBase {
public:
    using ScriptEmployerBase::ScriptEmployerBase;

    int CompareWith(const ScriptEmployerBase* oldEmployer) const override;
};
