#pragma once
// Holds once its object is removed: by its record's removed flag while it
// stands on the map, else by its absence (never for the id -1).

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include <string_view>

class RemovedObjectCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "rm_cond";
    static constexpr std::string_view NAME = "Объект удален";
    static constexpr std::string_view DESC = "Сценарий запустится, только если выбранный объект удален";

    const ActionType& Type() const override;
    bool CanExecute() const override;
};
