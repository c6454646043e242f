#pragma once
// One shop item as the server sends it (the "shop" and "upgrade_shop"
// sections, shop item id -> record): an item when "item" is not 0, else an entity.

#include "Static/Items/ItemCount.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemLocker.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerShopItem {
    int Id = 0;
    int ItemId = 0;
    int EntityId = 0;
    // The shop item whose place in the order this one takes.
    std::optional<int> Original;
    // Pieces per purchase.
    int Count = 0;
    // Order inside its bookmark.
    int Sort = 0;
    std::string Icon;
    std::optional<std::vector<ItemFCount>> Prices;
    // Given with each purchase.
    std::vector<ItemCount> AddItems;
    // Absent while the item is not locked.
    std::optional<ShopItemLocker> Locker;
    int BookmarkId = 0;
    // Above 0: bought by watching that advert.
    int AdvertId = 0;
    // Not 0: bought for real money at that bank position.
    int BankItemId = 0;

    // An item on sale; otherwise the record sells a map entity.
    bool IsShopItemItem() const { return ItemId != 0; }
};

ENGINE_JSON_RECORD(ServerShopItem);
