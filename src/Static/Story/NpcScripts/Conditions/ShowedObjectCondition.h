#pragma once
// Holds while its map object is on the map and shown.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include <string_view>

class ShowedObjectCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "showed_cond";
    static constexpr std::string_view NAME = "Объект показан";
    static constexpr std::string_view DESC = "Сценарий запустится, только если выбранный объект показан";

    const ActionType& Type() const override;
    bool CanExecute() const override;
};
