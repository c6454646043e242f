#pragma once
// The action of a type key no registry knows: read and written back as
// "unknown", it completes at once, so newer data never stops a location.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class UnknownAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unknown";
    static constexpr std::string_view NAME = "Неизвестное задание";
    static constexpr std::string_view DESC = "Неизвестное задание";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }
};
