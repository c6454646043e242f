/*
 * Resolves the sold item through the item catalogue, by the id that Update copies from the server
 * record. The lookup is repeated on each call, so name and need level fall back to empty text and
 * 0 while it finds nothing.
 */
#include "Static/Shop/ShopItemItem.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<Item> ShopItemItem::Item() const
{
    if (_itemId < 1 || !Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    return Game::Static->Items->Get(_itemId);
}

std::optional<ItemFCount> ShopItemItem::Price() const
{
    if (!Prices || Prices->empty()) {
        return std::nullopt;
    }
    return Prices->front();
}

std::string ShopItemItem::Name() const
{
    auto item = Item();
    return item ? item->Name() : std::string();
}

int ShopItemItem::NeedLevel() const
{
    auto item = Item();
    return item ? item->NeedLevel : 0;
}

void ShopItemItem::Update(const ServerShopItem& record)
{
    ShopItem::Update(record);
    _itemId = record.ItemId;
}
