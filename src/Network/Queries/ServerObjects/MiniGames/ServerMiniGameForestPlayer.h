#pragma once
// A player of the forest field: free moves, packs, slots and the field.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestFieldCell.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarineSlot.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameForestPlayer : ServerMiniGamePlayer {
    // Free moves.
    std::optional<unsigned int> Free;
    // Production slots by number.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameSubmarineSlot>> Slot;
    std::optional<std::vector<ItemCount>> FreeItems;
    std::optional<std::vector<ItemCount>> BankItems;
    std::optional<int> LastColl;
    std::optional<int> LastMap;
    // Row -> (column -> cell).
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerMiniGameForestFieldCell>>> Cells;
};

template <>
struct engine::json::Mapping<ServerMiniGameForestPlayer> {
    using T = ServerMiniGameForestPlayer;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerMiniGamePlayer>::Fields,
        std::make_tuple(
            Field("free", &T::Free),
            Field("slot", &T::Slot),
            Field("free_pack", &T::FreeItems),
            Field("bank_pack", &T::BankItems),
            Field("last_coll", &T::LastColl),
            Field("last_map", &T::LastMap),
            Field("cell", &T::Cells)));
};
