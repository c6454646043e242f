#pragma once
// A node of a registered kind whose own behaviour is not built yet: it reads
// and writes its node under its own key and completes at once. The kind's own
// members (such as "quest" of "wait_quest") are kept as they stand and
// written back, so saving a file loses nothing.

#include "Static/Story/Quests/AbstractAction.h"

#include <string>
#include <utility>
#include <vector>

class RegisteredAction : public AbstractAction {
public:
    explicit RegisteredAction(const ActionType& entry) : _entry(entry) {}

    const ActionType& Type() const override { return _entry; }
    void Create(const engine::json::Node& data) override;
    engine::json::Value Serialize() override;
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }

private:
    const ActionType& _entry;
    // Member name and JSON text, in the file's order.
    std::vector<std::pair<std::string, std::string>> _ownMembers;
};
