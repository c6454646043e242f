#pragma once
// One decor tender of the story: a decor entity sold for items, through the
// bank or from the shop.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferDecorTender {
    // Catalogue entity of the decor.
    std::optional<int> EntityId;
    std::optional<int> Count;
    std::optional<ItemCount> Price;
    // Bank position.
    std::optional<int> BankItemId;
    // The player's shop item.
    std::optional<int> ShopItemId;
};

ENGINE_JSON_RECORD(ServerOfferDecorTender);
