#pragma once
// Starts all its child actions at once and ends when all have; the first
// failing child fails it.

#include "Static/Story/Actions/IBase/IActionsAction.h"
#include "Static/Story/Quests/ActionWithActions.h"

#include <string_view>

class ActionWithAsyncActions : public AbstractAction, public IActionsAction {
public:
    static constexpr std::string_view TYPE = "async_actions";
    static constexpr std::string_view NAME = "Набор паралельных действий";
    static constexpr std::string_view DESC = "Содержит в себе действия, которые запускаются все и сразу";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override { return ActionWithActions::RunParallel(Actions); }
    engine::Promise<void> ExecuteMany() override { return ActionWithActions::RunParallel(Actions, true); }
};
