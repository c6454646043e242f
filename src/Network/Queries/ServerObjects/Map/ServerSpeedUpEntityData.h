#pragma once
// A speed-up house of the home map ("suh", keyed by its map object id).

#include "engine/json/Mapper.h"

#include <optional>

struct ServerSpeedUpEntityData {
    // Most items the house holds.
    std::optional<int> Tonnage;
    // Speed-up time.
    std::optional<int> Acceleration;
    // Seconds to charge one item.
    std::optional<int> Repair;
    // Time at which the house is full.
    std::optional<int> TimeFull;
};

template <>
struct engine::json::Mapping<ServerSpeedUpEntityData> {
    using T = ServerSpeedUpEntityData;
    static constexpr auto Fields = std::make_tuple(
        Field("s", &T::Tonnage),
        Field("t", &T::Acceleration),
        Field("r", &T::Repair),
        Field("etm", &T::TimeFull));
};
