#pragma once
// An offer of bank packs that come with a gift (an entry of "action").

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferDOGift {
    // The bank positions of the offer by index. Kept as sent until its record is built.
    std::optional<engine::json::OrderedMap<int, engine::json::Value>> Data;
    // The gift that comes with a purchase.
    std::optional<std::vector<ItemCount>> Gift;
    std::optional<bool> NeedShow;
};

template <>
struct engine::json::Mapping<ServerOfferDOGift> {
    using T = ServerOfferDOGift;
    static constexpr auto Fields = std::make_tuple(
        Field("data", &T::Data),
        Field("gift", &T::Gift),
        Field("s", &T::NeedShow));
};
