#pragma once
// A player of the submarine run: maps, free runs, upgrades and slots.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarineSlot.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerMiniGameSubmarinePlayer : ServerMiniGamePlayer {
    std::optional<int> NextMap;
    // Free runs.
    std::optional<int> Free;
    std::optional<int> FreeCnt;
    // Upgrade -> level.
    std::optional<engine::json::OrderedMap<int, int>> Upgrades;
    // Production slots by number.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameSubmarineSlot>> Slot;
};

ENGINE_JSON_RECORD(ServerMiniGameSubmarinePlayer);
