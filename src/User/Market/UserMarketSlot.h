#pragma once
// One slot of a roadside stall: empty, selling goods at a price (perhaps
// promoted on the teletype for a while), or sold to a buyer the server names,
// until the stall's owner collects the coins.

#include "Static/Items/ItemCount.h"
#include "Static/Items/ItemCountPrice.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <optional>

class AdOptions;
class Item;
class UserData;
class UserMarket;
struct ServerUserMarketSlot;

class UserMarketSlot {
public:
    UserMarketSlot(int id, UserMarket& market) : Id(id), Market(&market) {}

    // 1-based position in the stall.
    int Id;
    UserMarket* Market;
    std::optional<::ItemCount> ItemCount;
    // Coins asked for the goods; 0 without goods.
    int Cost = 0;
    std::shared_ptr<UserData> BoughtUser;
    // Server time until which the goods are promoted; 0 when they are not.
    std::int64_t PromoteTime = 0;
    // For the screens: the slot was added since they last looked.
    bool IsNew = false;
    // The item of the goods put in last, kept after they are gone.
    std::shared_ptr<Item> LastItem;

    bool IsEmpty() const { return BoughtUser == nullptr && !ItemCount; }
    bool IsSelling() const { return BoughtUser == nullptr && ItemCount.has_value(); }
    bool IsSold() const { return BoughtUser != nullptr; }
    // Sold at a price, on the current player's own stall.
    bool CanGetReward() const;
    std::int64_t PromoteTimeLeft() const;
    bool WithPromotion() const { return PromoteTimeLeft() > 0; }

    // The slot's part of a "rsshop" record; the buyer's record makes an uncached player.
    void Update(const ServerUserMarketSlot& record);

    // Puts goods up for sale, taking them from the player's items; a promotion
    // spends one of the stall's promotions.
    engine::Promise<void> SellItems(const ItemCountPrice& goods, bool promote, bool fromStorageUpgrade);
    // Promotes the goods; without an advert and without a free promotion the
    // player pays its crystal price, and nothing happens when short.
    void PromoteSlot(const AdOptions* advert);
    // Takes the goods off the stall; without an advert the player pays the
    // cleaning price, rejected when short.
    engine::Promise<void> Clear(const AdOptions* advert);
    // Collects the coins of sold goods; false when there is nothing to collect.
    bool GetReward();

private:
    void ClearGoods();
};
