#pragma once
// The player's payment statistics ("stats").

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserStats {
    // Payment weight in US dollars.
    std::optional<int> WeightUSD;
    // Number of payments.
    std::optional<int> PayCount;
};

template <>
struct engine::json::Mapping<ServerUserStats> {
    using T = ServerUserStats;
    static constexpr auto Fields = std::make_tuple(
        Field("weight_usd", &T::WeightUSD),
        Field("paycnt", &T::PayCount));
};
