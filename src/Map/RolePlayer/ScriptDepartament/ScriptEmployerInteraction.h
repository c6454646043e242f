#pragma once
// An interaction: it interrupts any script but another interaction, which it
// waits for; the interrupted script is offered again when it ends. While it
// drives the character, the command controller queues no walks. Ended before
// its script completes, it puts the character back where it started.

#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"

#include "IsoEngine/IsoCell.h"

class ScriptEmployerInteraction : public ScriptEmployerBase {
public:
    using ScriptEmployerBase::ScriptEmployerBase;

    int CompareWith(const ScriptEmployerBase* oldEmployer) const override;

protected:
    void Play() override;
    void Complete() override;
    void End() override;

private:
    // The zero cell until recorded: a start there counts as not recorded.
    IsoCell _startPosition{0, 0};
    bool _completed = false;
};
