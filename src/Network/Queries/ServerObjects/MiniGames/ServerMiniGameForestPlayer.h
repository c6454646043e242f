#pragma once
// A player of the forest field: the free key time, the key packs, slots and the field.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestFieldCell.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarineSlot.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameForestPlayer : ServerMiniGamePlayer {
    // When the next free key pack is due.
    std::optional<unsigned int> Free;
    // Production slots by number.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameSubmarineSlot>> Slot;
    std::optional<std::vector<ItemCount>> FreeItems;
    std::optional<std::vector<ItemCount>> BankItems;
    std::optional<int> LastColl;
    std::optional<int> LastMap;
    std::optional<ServerMiniGameForestFieldCells> Cells;
};

ENGINE_JSON_RECORD(ServerMiniGameForestPlayer);
