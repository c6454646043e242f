#pragma once
// The reward of a place or of a box of a mini-game.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameReward {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<int> Place;
    // Reward entity id.
    std::optional<int> EntityId;
};

template <>
struct engine::json::Mapping<ServerMiniGameReward> {
    using T = ServerMiniGameReward;
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("n", &T::Place),
        Field("eid", &T::EntityId));
};
