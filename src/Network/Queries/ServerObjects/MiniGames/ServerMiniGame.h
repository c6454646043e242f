#pragma once
// A mini-game event: its schedules, push channel, running game and rating.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameData.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameRatingPlayer.h"
#include "Network/Queries/ServerObjects/Schedules/ServerMiniGameSchedule.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <string_view>

struct ServerMiniGame {
    virtual ~ServerMiniGame() = default;

    // Which game the event is for; empty for the plain record.
    virtual std::string_view DataType() const { return {}; }

    // Schedules by id.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameSchedule>> Schedules;
    std::optional<ServerChannel> Channel;
    // Game id.
    std::string Id;
    std::optional<ServerMiniGameData> Data;
    // Rating by place.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameRatingPlayer>> Rating;
};

template <>
struct engine::json::Mapping<ServerMiniGame> {
    using T = ServerMiniGame;
    static constexpr auto Fields = std::make_tuple(
        Field("time", &T::Schedules),
        Field("ch", &T::Channel),
        Field("id", &T::Id),
        Field("Data", &T::Data),
        Field("rating", &T::Rating));
};
ENGINE_JSON_RECORD(ServerMiniGame);
