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

ENGINE_JSON_RECORD(WishDecorBox);
