/*
 * Compares the last opened region, obtained from RegionOpenedCondition, with parameter 0.
 */
#include "Static/Story/NpcScripts/Conditions/LastRegionCondition.h"

#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/Conditions/RegionOpenedCondition.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& LastRegionCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

const std::vector<ParamValue>* LastRegionCondition::ParamValues() const
{
    static const std::vector<ParamValue> table{{0, "Регион", "0", ParamValue::ValueType::Int}};
    return &table;
}

bool LastRegionCondition::CanExecute() const
{
    const std::optional<int> region = RegionOpenedCondition::LastOpenedRegion();
    // Exact match: with last region 3, parameter 3 holds and 2 does not. Off an estate map the
    // test stops before the parameter is read.
    return region && *region == IntParam(0);
}
