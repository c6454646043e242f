#pragma once
// A shop entry named by id with a count, as a story decor names the entry that sells it.

#include "engine/json/Mapper.h"

#include <memory>

class ShopItemEntity;

struct ShopCount {
    // The entry of that id in the player's shop when it sells an entity; none otherwise.
    std::shared_ptr<ShopItemEntity> ShopItem() const;

    int Id = 0;
    int Count = 0;
};

ENGINE_JSON_RECORD(ShopCount);
