#pragma once
// One purchase of a set of shop offers, whatever each is paid with: items and
// currencies, real money through the bank, or a watched advert. The player's
// means are checked first (opening the bank or the missing-resources window
// when they fall short); then the item payment is spent and gained locally and
// sent, the real-money payments follow one by one, then the adverts. Nothing is
// undone: a later failure leaves the earlier payments in place. Built and
// bought once through its Builder, then dropped.

#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/Shop/ShopItemItem.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class AdOptions;
class GameChecks;
class Item;
class ItemBuyOperation;

class BuyItemsTransaction : public std::enable_shared_from_this<BuyItemsTransaction> {
public:
    using Offer = ShopItemCount<ShopItemItem>;
    // What the purchase gave, and what it cost, each merged by item.
    using Result = std::pair<std::vector<ItemCount>, std::vector<ItemCount>>;

    class Builder {
    public:
        // Each count goes to the advert, the real-money or the item payments by
        // its offer. A count without an offer is refused with std::invalid_argument.
        static Builder Of(const std::vector<Offer>& shopItems);
        // The offer bought once.
        static Builder Of(const std::shared_ptr<ShopItemItem>& shopItem);

        // The area sent with the purchase commands and used by the currency checks (default 0).
        Builder& WithAreaId(std::int32_t val);
        // Whether the gains go to the inventory (default true).
        Builder& NeedAddItems(bool val);
        // Whether the costs leave the inventory (default true).
        Builder& NeedDecreaseItems(bool val);

        // Rejected, without an exception, when the player falls short or a
        // real-money payment fails; then the caller receives no lists.
        engine::Promise<Result> Buy();

    private:
        explicit Builder(std::shared_ptr<BuyItemsTransaction> transaction) : _transaction(std::move(transaction)) {}

        std::shared_ptr<BuyItemsTransaction> _transaction;
    };

    engine::Promise<Result> Buy();

private:
    BuyItemsTransaction() = default;

    // Coins, then crystals: the item payments' sum of each must be held.
    engine::Promise<void> CheckCurrencies() const;
    bool EnoughCurrency(const std::shared_ptr<Item>& currency) const;
    int CurrencySum(const Item& currency) const;
    // The item payments' prices, bought in the missing-resources window when short.
    engine::Promise<void> CheckItems() const;
    void PayWithItems();
    engine::Promise<void> PayWithMoney();
    engine::Promise<void> BuyReal(const Offer& offer);
    engine::Promise<void> PayWithAdverts();
    engine::Promise<void> WatchAdvert(const Offer& offer);
    void OnAdvertWatched(const Offer& offer, const AdOptions& options);
    void Gain(const std::vector<ItemCount>& reward);
    static GameChecks& Checks();

    std::vector<Offer> _advertShopItems;
    std::vector<Offer> _realShopItems;
    std::vector<Offer> _defaultShopItems;
    std::vector<ItemCount> _resultAddItems;
    std::vector<ItemCount> _resultDecreaseItems;
    std::int32_t _settingsAreaId = 0;
    bool _settingsAddItems = true;
    bool _settingsDecreaseItems = true;
};
