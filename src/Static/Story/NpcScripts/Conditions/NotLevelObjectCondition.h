#pragma once
// Holds while its estate building stands at another level record than parameter 0.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include <string_view>

class NotLevelObjectCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "not_lvl_cond";
    static constexpr std::string_view NAME = "Объект НЕ уровня";
    static constexpr std::string_view DESC = "Сценарий запустится, только если выбранный объект не выбранного уровня";

    const ActionType& Type() const override;
    bool CanExecute() const override;
    const std::vector<ParamValue>* ParamValues() const override;
};
