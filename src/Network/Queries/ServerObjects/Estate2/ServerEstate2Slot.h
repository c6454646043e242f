#pragma once
// One slot of the postman order.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerEstate2Slot {
    // What the slot asks for.
    std::optional<std::vector<ItemCount>> inItems;
    // What it gives.
    std::optional<std::vector<ItemCount>> outItems;
};

template <>
struct engine::json::Mapping<ServerEstate2Slot> {
    using T = ServerEstate2Slot;
    static constexpr auto Fields = std::make_tuple(
        Field("in_items", &T::inItems),
        Field("out_items", &T::outItems));
};
