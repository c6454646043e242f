#pragma once
// One place of a rating.

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerPlayerRating {
    std::optional<int> Score;
    // Usually only its "info".
    std::optional<ServerUser> User;
};

template <>
struct engine::json::Mapping<ServerPlayerRating> {
    using T = ServerPlayerRating;
    static constexpr auto Fields = std::make_tuple(
        Field("score", &T::Score),
        Field("user", &T::User));
};
