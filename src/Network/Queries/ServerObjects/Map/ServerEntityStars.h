#pragma once
// Stars earned for one entity ("objst", keyed by entity id).

#include "engine/json/Mapper.h"

#include <optional>

struct ServerEntityStars {
    std::optional<int> Time;
    std::optional<int> Stars;
};

template <>
struct engine::json::Mapping<ServerEntityStars> {
    using T = ServerEntityStars;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("s", &T::Stars));
};
