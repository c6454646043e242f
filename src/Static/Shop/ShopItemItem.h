#pragma once
// An item for sale in the shop, Count pieces per purchase, for its first price.

#include "Static/Shop/ShopItem.h"

#include <memory>
#include <optional>
#include <string>

class Item;

class ShopItemItem : public ShopItem {
public:
    // None below id 1 or while the catalogue lacks it.
    std::shared_ptr<::Item> Item() const;
    int ItemId() const { return _itemId; }
    // Count pieces of the item.
    ItemCount GetItemCount() const { return ItemCount(_itemId, Count); }
    std::optional<ItemFCount> Price() const override;
    std::string Name() const override;
    int NeedLevel() const override;
    bool IsNew() const override { return false; }
    void Update(const ServerShopItem& record) override;

private:
    int _itemId = 0;
};
