#pragma once
// Holds while its object under the clouds can be reached.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include <string_view>

class GoToObjectCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "goto_cond";
    static constexpr std::string_view NAME = "Идти до";
    static constexpr std::string_view DESC = "Сценарий запустится, только если до выбранного объекта дошли";

    const ActionType& Type() const override;
    bool CanExecute() const override;
};
