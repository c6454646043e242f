#pragma once
// The condition of a key the registry lacks: it never holds, so its script never starts.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include <string_view>

class UnknownCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "unknown";
    static constexpr std::string_view NAME = "Неизвестное условие";
    static constexpr std::string_view DESC = "Неизвестное условие";

    const ActionType& Type() const override;
    bool CanExecute() const override { return false; }
};
