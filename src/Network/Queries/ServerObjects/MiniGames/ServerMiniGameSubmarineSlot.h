#pragma once
// A production slot of the submarine run and of the forest field.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerMiniGameSubmarineSlot {
    std::optional<int> Tm;
    // End time of the contract.
    std::optional<std::int64_t> ContrTm;
    std::optional<int> Speedup;
    std::optional<std::vector<ItemCount>> InItems;
    std::optional<std::vector<ItemCount>> OutItems;
};

template <>
struct engine::json::Mapping<ServerMiniGameSubmarineSlot> {
    using T = ServerMiniGameSubmarineSlot;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Tm),
        Field("contr_tm", &T::ContrTm),
        Field("speedup", &T::Speedup),
        Field("in_items", &T::InItems),
        Field("out_items", &T::OutItems));
};
