#pragma once
// One place of a mini-game rating.

#include "Network/Queries/ServerObjects/User/ServerUserRef.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerMiniGameRatingPlayer {
    ServerUserRef User;
    std::optional<int> Score;
};

template <>
struct engine::json::Mapping<ServerMiniGameRatingPlayer> {
    using T = ServerMiniGameRatingPlayer;
    static constexpr auto Fields = std::make_tuple(
        Field("user", &T::User),
        Field("score", &T::Score));
};
