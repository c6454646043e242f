#pragma once
// What a forest field cell gives and takes when it is cleared.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameForestFieldCellReward {
    // Reward kind.
    std::optional<int> Type;
    std::optional<std::vector<ItemCount>> OutItems;
    std::optional<std::vector<ItemCount>> InItems;
};

template <>
struct engine::json::Mapping<ServerMiniGameForestFieldCellReward> {
    using T = ServerMiniGameForestFieldCellReward;
    static constexpr auto Fields = std::make_tuple(
        Field("type", &T::Type),
        Field("out_items", &T::OutItems),
        Field("in_items", &T::InItems));
};
