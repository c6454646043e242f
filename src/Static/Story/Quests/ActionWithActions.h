#pragma once
// Runs its child actions one after another; a failing child stops the rest.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class ActionWithActions : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "sync_actions";
    static constexpr std::string_view NAME = "Набор действий";
    static constexpr std::string_view DESC = "Запускает вложенные действия по очереди";

    // Each node's Run after the previous one resolved (RunMany for `many`).
    static engine::Promise<void> RunSequence(const std::vector<std::shared_ptr<AbstractAction>>& nodes, bool many = false);
    // Every node's Run at once, joined.
    static engine::Promise<void> RunParallel(const std::vector<std::shared_ptr<AbstractAction>>& nodes, bool many = false);

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override { return RunSequence(Actions); }
    engine::Promise<void> ExecuteMany() override { return RunSequence(Actions, true); }
};
