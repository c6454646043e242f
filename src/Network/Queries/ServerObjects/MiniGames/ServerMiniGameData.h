#pragma once
// The running game of a mini-game event: its times, players and rewards.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameReward.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerMiniGameData {
    template <class Player>
    using PlayerMap = engine::json::OrderedMap<int, Player>;

    // Start time.
    std::optional<std::int64_t> Tm;
    // End time.
    std::optional<std::int64_t> Etm;
    // Closing time.
    std::optional<std::int64_t> Ctm;
    // Template id.
    std::optional<int> Tid;
    std::string GameType;
    // The players by id; each game reads them as its own player record.
    engine::json::Value PlayersObject;
    // Rewards by place.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameReward>> Rewards;
    // Box rewards by number.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameReward>> BoxRewards;

    // The players read as the given record; none without "players".
    template <class Player>
    std::optional<PlayerMap<Player>> PlayersAs() const
    {
        if (PlayersObject.is_null()) {
            return std::nullopt;
        }
        return engine::json::FromJson<PlayerMap<Player>>(PlayersObject);
    }

    std::optional<PlayerMap<ServerMiniGamePlayer>> DefaultPlayers() const { return PlayersAs<ServerMiniGamePlayer>(); }
};

ENGINE_JSON_RECORD(ServerMiniGameData);
