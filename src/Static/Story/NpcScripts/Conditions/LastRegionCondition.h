/*
 * Declares the strict counterpart of RegionOpenedCondition: a region opened earlier no longer
 * satisfies it once a later one becomes the last.
 */
#pragma once
// Holds on an estate map whose last opened region is parameter 0.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include <string_view>

class LastRegionCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "las_reg_cond";
    static constexpr std::string_view NAME = "Последний открытый регион";
    static constexpr std::string_view DESC = "Сценарий запустится, только если выбранный регион последний открытый на данный момент";

    const ActionType& Type() const override;
    bool CanExecute() const override;
    const std::vector<ParamValue>* ParamValues() const override;
};
