#pragma once
// A quest step of the party: the party's start is one; the party map waits
// for it to run before its guests come.

#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

class PartyAction : public AbstractAction {
public:
    enum class ActionType { None, PartyStart };

    ActionType Type = ActionType::None;
    // Resolved when the step has run.
    engine::Promise<void> ExecutePromise;
};
