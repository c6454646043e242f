/*
 * Checks how far regions have been opened on an estate map, and supplies the last opened region to
 * LastRegionCondition as well.
 */
#include "Static/Story/NpcScripts/Conditions/RegionOpenedCondition.h"

#include "Game.h"
#include "Map/MapEstate.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& RegionOpenedCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

const std::vector<ParamValue>* RegionOpenedCondition::ParamValues() const
{
    static const std::vector<ParamValue> table{{0, "Регион", "0", ParamValue::ValueType::Int}};
    return &table;
}

std::optional<int> RegionOpenedCondition::LastOpenedRegion()
{
    // The cast also gives null when there is no map.
    const auto* estate = dynamic_cast<const MapEstate*>(Game::Map());
    return estate != nullptr ? std::optional<int>(estate->GetLastOpenedRegion()) : std::nullopt;
}

bool RegionOpenedCondition::CanExecute() const
{
    const std::optional<int> region = LastOpenedRegion();
    // Treats regions as opened in ascending order: with last region 3, parameters 0 to 3 hold and
    // 4 does not.
    return region && *region >= IntParam(0);
}
