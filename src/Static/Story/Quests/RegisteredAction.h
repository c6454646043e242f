#pragma once
// A node of a registered kind whose own behaviour is not built yet: it reads
// and writes its node under its own key and completes at once.

#include "Static/Story/Quests/AbstractAction.h"

class RegisteredAction : public AbstractAction {
public:
    explicit RegisteredAction(const ActionType& entry) : _entry(entry) {}

    const ActionType& Type() const override { return _entry; }
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }

private:
    const ActionType& _entry;
};
