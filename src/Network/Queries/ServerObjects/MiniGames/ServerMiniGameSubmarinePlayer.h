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

template <>
struct engine::json::Mapping<ServerMiniGameSubmarinePlayer> {
    using T = ServerMiniGameSubmarinePlayer;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerMiniGamePlayer>::Fields,
        std::make_tuple(
            Field("next_map", &T::NextMap),
            Field("free", &T::Free),
            Field("free_cnt", &T::FreeCnt),
            Field("upgrd", &T::Upgrades),
            Field("slot", &T::Slot)));
};
