#pragma once
// Holds on an estate map whose last opened region is at least parameter 0.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"

#include <optional>
#include <string_view>

class RegionOpenedCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "reg_cond";
    static constexpr std::string_view NAME = "Открытый регион";
    static constexpr std::string_view DESC = "Сценарий запустится, только если выбранный регион открыт";

    const ActionType& Type() const override;
    bool CanExecute() const override;
    const std::vector<ParamValue>* ParamValues() const override;

    // None on a map that is no estate.
    static std::optional<int> LastOpenedRegion();
};
