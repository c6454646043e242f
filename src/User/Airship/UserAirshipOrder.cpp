/*
 * Applies one order's server record and works out what its loaded units earn. Each update rebuilds
 * both counters around the newly looked-up item, so loads always restart at 0.
 */
#include "User/Airship/UserAirshipOrder.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOrder.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

const std::shared_ptr<Item>& UserAirshipOrder::StairItem()
{
    static const std::shared_ptr<Item> stair = [] {
        auto item = std::make_shared<Item>();
        item->ModelId = std::string(STAIR_ITEM);
        return item;
    }();
    return stair;
}

void UserAirshipOrder::Update(const ServerUserAirshipOrder& record)
{
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    std::shared_ptr<Item> item = catalogue != nullptr ? catalogue->Get(record.ItemId) : nullptr;
    // A room record repeats its orders beside the players' sent counts, which were applied first.
    const int sent = item != nullptr && item == NeedItem ? SentItem.Count : 0;
    NeedItem = std::move(item);
    Score = record.Score;
    if (record.Pize) {
        Prize = *record.Pize;
    }
    LoadedItem = ItemCount(NeedItem, 0);
    SentItem = ItemCount(NeedItem, sent);
}

std::vector<ItemCount> UserAirshipOrder::LoadedPrize() const
{
    std::vector<ItemCount> prize;
    if (LoadedItem.Count == 0) {
        return prize;
    }
    for (const ItemCount& entry : Prize) {
        ItemCount unit = entry.Clone();
        // The prize is stated per unit: an entry of 2 with 3 units loaded becomes 6. The clone
        // leaves the order's own Prize unchanged.
        unit.Count = entry.Count * LoadedItem.Count;
        prize.push_back(std::move(unit));
    }
    return prize;
}
