#pragma once
// An alarm raised for a wish type.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserWishAlarm {
    std::optional<int> CreateTime;
    std::optional<int> EndTime;
};

template <>
struct engine::json::Mapping<ServerUserWishAlarm> {
    using T = ServerUserWishAlarm;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::CreateTime),
        Field("etm", &T::EndTime));
};
