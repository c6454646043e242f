#pragma once
// One decoration a story area sells: its shop entry and its price alone.

#include "Static/Items/ItemCount.h"
#include "User/Story/Decor/ShopCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct UserStoryDecor {
    int Id = 0;
    ShopCount Shop;
    std::optional<ItemCount> Cost;
};

ENGINE_JSON_RECORD(UserStoryDecor);
