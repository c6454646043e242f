#pragma once
// One box of a train wagon.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerTrainOrder {
    // What the box asks for.
    std::optional<ItemCount> NeedItem;
    std::optional<std::vector<ItemCount>> Reward;
    // The box is filled.
    std::optional<bool> Complete;
};

template <>
struct engine::json::Mapping<ServerTrainOrder> {
    using T = ServerTrainOrder;
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::NeedItem),
        Field("rwrd", &T::Reward),
        Field("s", &T::Complete));
};
