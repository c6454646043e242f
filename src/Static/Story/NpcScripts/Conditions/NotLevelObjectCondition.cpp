/*
 * Holds for a building whose level id differs from parameter 0, using the lookup of
 * LevelObjectCondition.
 */
#include "Static/Story/NpcScripts/Conditions/NotLevelObjectCondition.h"

#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/Conditions/LevelObjectCondition.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& NotLevelObjectCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

const std::vector<ParamValue>* NotLevelObjectCondition::ParamValues() const
{
    static const std::vector<ParamValue> table{{0, "Уровень", "0", ParamValue::ValueType::Int}};
    return &table;
}

bool NotLevelObjectCondition::CanExecute() const
{
    const std::optional<int> level = LevelObjectCondition::LevelIdOf(MapObject());
    // An object without a bubble fails here too; a bubble without a level counts as 0 and so
    // passes for parameter 2.
    return level && *level != IntParam(0);
}
