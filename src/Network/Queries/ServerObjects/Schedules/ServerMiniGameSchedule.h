#pragma once
// The time window of a mini-game event.

#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerMiniGameSchedule : ServerSchedule {
    std::string GameType;
    std::string Game;
    std::optional<bool> Available;
    std::optional<int> InitLevel;
};

template <>
struct engine::json::Mapping<ServerMiniGameSchedule> {
    using T = ServerMiniGameSchedule;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerSchedule>::Fields,
        std::make_tuple(
            Field("game_type", &T::GameType),
            Field("game", &T::Game),
            Field("available", &T::Available),
            Field("init_level", &T::InitLevel)));
};
