#pragma once
// Holds while its estate building stands at the level record parameter 0 names.

#include "Static/Story/NpcScripts/Base/AbstractCondition.h"

#include <optional>
#include <string_view>

class LevelObjectCondition : public AbstractCondition {
public:
    static constexpr std::string_view TYPE = "lvl_cond";
    static constexpr std::string_view NAME = "Объект уровня";
    static constexpr std::string_view DESC = "Сценарий запустится, только если выбранный объект выбранного уровня";

    const ActionType& Type() const override;
    bool CanExecute() const override;
    const std::vector<ParamValue>* ParamValues() const override;

    // The id of the current estate level of the object's bubble; none without a bubble.
    static std::optional<int> LevelIdOf(const ::MapObject* object);
};
