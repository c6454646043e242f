#pragma once
// A score threshold of a mini-game and its reward.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameThreshold {
    std::optional<std::vector<ItemCount>> Items;
    // Score needed.
    std::optional<int> Count;
    // Reward entity id.
    std::optional<int> EntityId;
    // Above 0 when taken.
    std::optional<int> End;
};

template <>
struct engine::json::Mapping<ServerMiniGameThreshold> {
    using T = ServerMiniGameThreshold;
    static constexpr auto Fields = std::make_tuple(
        Field("its", &T::Items),
        Field("cnt", &T::Count),
        Field("eid", &T::EntityId),
        Field("end", &T::End));
};
