#pragma once
// Holds while its map object is on the map and hidden.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include <string_view>

class HidedObjectCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "hided_cond";
    static constexpr std::string_view NAME = "Объект скрыт";
    static constexpr std::string_view DESC = "Сценарий запустится, только если выбранный объект скрыт";

    const ActionType& Type() const override;
    bool CanExecute() const override;
};
