#pragma once
// A result of a mini-game player.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerMiniGameRes {
    std::optional<int> Count;
    std::optional<std::int64_t> Time;
};

template <>
struct engine::json::Mapping<ServerMiniGameRes> {
    using T = ServerMiniGameRes;
    static constexpr auto Fields = std::make_tuple(
        Field("cnt", &T::Count),
        Field("tm", &T::Time));
};
