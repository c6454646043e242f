#pragma once
// A task whose child actions all start at once; it ends when all have, and
// fails as soon as one fails.

#include "Static/Story/Quests/TaskWithActions.h"

#include <string_view>

class TaskWithAsyncActions : public TaskWithActions {
public:
    static constexpr std::string_view TYPE = "async_tutor";
    static constexpr std::string_view NAME = "Набор паралельных действий";
    static constexpr std::string_view DESC = "Набор действий, выполняемых одновременно";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    engine::Promise<void> ExecuteMany() override;
};
