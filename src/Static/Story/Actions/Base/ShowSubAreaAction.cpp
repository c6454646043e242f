/*
 * Describes the single area id parameter, rebuilding the table on each call because its default
 * follows the current map.
 */
#include "Static/Story/Actions/Base/ShowSubAreaAction.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"

#include <optional>
#include <string>

const ActionType& ShowSubAreaAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* ShowSubAreaAction::ParamValues() const
{
    const MapBase* map = Game::Map();
    // Without a map the parameter has no default, rather than an id of 0.
    const std::optional<std::string> shown = map != nullptr ? std::optional(std::to_string(map->Id())) : std::nullopt;
    _paramValues = {{0, "Id локации", shown, ParamValue::ValueType::Int}};
    return &_paramValues;
}
