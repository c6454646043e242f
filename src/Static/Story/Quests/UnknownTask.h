#pragma once
// The task of a type key no registry knows; it completes at once. It looks
// its entry up among the actions, whose unknown entry has the same key.

#include "Static/Story/Quests/LocationTask.h"

#include <string_view>

class UnknownTask : public LocationTask {
public:
    static constexpr std::string_view TYPE = "unknown";
    static constexpr std::string_view NAME = "Неизвестное задание";
    static constexpr std::string_view DESC = "Неизвестное задание";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }
};
