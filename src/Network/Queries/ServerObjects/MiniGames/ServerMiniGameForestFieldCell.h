#pragma once
// One cell of the forest field.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestFieldCellReward.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <optional>

struct ServerMiniGameForestFieldCell {
    // Hit points left.
    std::optional<int> Hp;
    // Cell kind.
    std::optional<int> Type;
    std::optional<ServerMiniGameForestFieldCellReward> Reward;
};

ENGINE_JSON_RECORD(ServerMiniGameForestFieldCell);

// A field's cells: server column -> server row (1..5) -> cell.
using ServerMiniGameForestFieldCells
    = engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerMiniGameForestFieldCell>>;
