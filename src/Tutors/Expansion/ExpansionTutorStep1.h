/*
 * Keeps the promise and the drop subscription of one wait as members, so that Run, the drop
 * handler and Dispose share them.
 */
#pragma once
// Waits until the player holds an expansion ticket.

#include "Tutors/Expansion/ExpansionTutorStep.h"

#include "engine/core/Disposable.h"

#include <optional>

struct ItemCount;

class ExpansionTutorStep1 : public ExpansionTutorStep {
public:
    using ExpansionTutorStep::ExpansionTutorStep;
    ~ExpansionTutorStep1() override;

    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    void OnDropFinish(const ItemCount& drop);

    // Empty until Run first has to wait.
    std::optional<engine::Promise<void>> _waitForItem;
    engine::Disposable _dropFinished;
};
