#pragma once
// One box of a wish tree.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct WishDecorBox {
    // The gift.
    std::optional<ItemCount> Items;
    // Advert point that opens the box.
    std::optional<int> AdvertId;
    std::string Image;
};

template <>
struct engine::json::Mapping<WishDecorBox> {
    using T = WishDecorBox;
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::Items),
        Field("ad", &T::AdvertId),
        Field("img", &T::Image));
};
