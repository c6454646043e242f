/*
 * Carries out a purchase as a chain of promises: check the player's means, pay with items, pay
 * with real money, then watch adverts. The Builder sorts offers into three lists by how each is
 * paid, and each payment stage works through its own list. Gains and costs collect in two result
 * lists that all stages share and that the final promise hands over. A rejected check or money
 * payment skips the stages after it, while an advert that fails does not.
 */
#include "User/Shop/BuyItemsTransaction.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Items/ItemBuyOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/ItemCountExtension.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using Payment = std::function<engine::Promise<void>()>;

const Items* Catalogue()
{
    return Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
}

UserItems* Inventory()
{
    return Game::User != nullptr ? Game::User->Items.get() : nullptr;
}

void PlayShopPurchaseSound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundPurchase();
    }
}

// Sends without waiting: the purchase goes on whether or not the server has answered. Without a
// request manager the operation is only logged, and the caller still carries on.
void Send(std::shared_ptr<ItemBuyOperation> operation)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "[BuyItemsTransaction] No request manager to send the purchase");
        return;
    }
    // A batch dropped by a reset goes with the reload that resets it; the reload brings the server's counts.
    Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
}

} // namespace

BuyItemsTransaction::Builder BuyItemsTransaction::Builder::Of(const std::vector<Offer>& shopItems)
{
    // The constructor is private, which rules out std::make_shared. The object must still belong
    // to a shared_ptr, because Buy calls shared_from_this.
    std::shared_ptr<BuyItemsTransaction> transaction(new BuyItemsTransaction());
    for (const Offer& offer : shopItems) {
        if (offer.ShopItem == nullptr) {
            throw std::invalid_argument("[BuyItemsTransaction] A purchase needs its shop item");
        }
        // The advert test comes first, so an offer that counts as both advert and real money is
        // paid by advert. Whatever is neither is paid with items.
        if (offer.ShopItem->IsAd()) {
            transaction->_advertShopItems.push_back(offer);
        } else if (offer.ShopItem->IsReal()) {
            transaction->_realShopItems.push_back(offer);
        } else {
            transaction->_defaultShopItems.push_back(offer);
        }
    }
    return Builder(std::move(transaction));
}

BuyItemsTransaction::Builder BuyItemsTransaction::Builder::Of(const std::shared_ptr<ShopItemItem>& shopItem)
{
    return Of(std::vector<Offer>{Offer{shopItem, 1}});
}

BuyItemsTransaction::Builder& BuyItemsTransaction::Builder::WithAreaId(std::int32_t val)
{
    _transaction->_settingsAreaId = val;
    return *this;
}

BuyItemsTransaction::Builder& BuyItemsTransaction::Builder::NeedAddItems(bool val)
{
    _transaction->_settingsAddItems = val;
    return *this;
}

BuyItemsTransaction::Builder& BuyItemsTransaction::Builder::NeedDecreaseItems(bool val)
{
    _transaction->_settingsDecreaseItems = val;
    return *this;
}

engine::Promise<BuyItemsTransaction::Result> BuyItemsTransaction::Builder::Buy()
{
    return _transaction->Buy();
}

engine::Promise<BuyItemsTransaction::Result> BuyItemsTransaction::Buy()
{
    // Each callback keeps a shared handle, so the transaction outlives its Builder until the chain
    // ends. The result lists grow inside the object and are not cleared here, so one transaction
    // serves one purchase.
    std::shared_ptr<BuyItemsTransaction> self = shared_from_this();
    // Starting from a resolved promise puts the first check inside the chain like the later ones,
    // with one path for its rejection.
    return engine::Promise<void>::Resolved()
        .Then([self] { return self->CheckCurrencies(); })
        .Then([self] { return self->CheckItems(); })
        // The missing-resources window may have spent coins or crystals.
        .Then([self] { return self->CheckCurrencies(); })
        .Then([self] {
            // Paying with items returns no promise: its local changes are finished before the
            // first real-money payment begins.
            self->PayWithItems();
            return self->PayWithMoney();
        })
        .Then([self] { return self->PayWithAdverts(); })
        .Then([self] { return Result{self->_resultAddItems, self->_resultDecreaseItems}; });
}

GameChecks& BuyItemsTransaction::Checks()
{
    if (Game::Checks == nullptr) {
        throw std::logic_error("[BuyItemsTransaction] There are no game checks to test the player's means");
    }
    return *Game::Checks;
}

engine::Promise<void> BuyItemsTransaction::CheckCurrencies() const
{
    const Items* items = Catalogue();
    // The second currency is not tested when the first falls short, so the player is asked about
    // one shortage at a time. Without a catalogue the check passes.
    if (items != nullptr && (!EnoughCurrency(items->Money1()) || !EnoughCurrency(items->Money2()))) {
        return engine::Promise<void>::Rejected();
    }
    return engine::Promise<void>::Resolved();
}

bool BuyItemsTransaction::EnoughCurrency(const std::shared_ptr<Item>& currency) const
{
    if (currency == nullptr) {
        return true;
    }
    const int sum = CurrencySum(*currency);
    // A sum of zero skips the check, so a purchase that costs none of this currency never asks for
    // it.
    return sum == 0 || Checks().EnoughItems(*currency, sum, _settingsAreaId, true, true);
}

// Adds up one currency over the item-paid offers, so that they are tested together: offers costing
// 30 and 50 need 80, though a player with 60 could afford either alone. Real-money and advert
// offers do not count.
int BuyItemsTransaction::CurrencySum(const Item& currency) const
{
    int sum = 0;
    for (const Offer& offer : _defaultShopItems) {
        if (!offer.ShopItem->Prices) {
            continue;
        }
        for (const ItemFCount& entry : *offer.ShopItem->Prices) {
            if (entry.ItemId == currency.Id) {
                // The offer's count goes into the rounding call, so rounding applies to each price
                // entry for the whole count and the rounded values are then added.
                sum += entry.GetCeilCount(offer.Count);
            }
        }
    }
    return sum;
}

engine::Promise<void> BuyItemsTransaction::CheckItems() const
{
    std::vector<ItemCount> prices;
    for (const Offer& offer : _defaultShopItems) {
        // Prices are merged by item before the check, for the same reason as the currency sums:
        // two offers needing 2 and 3 of one item must be tested as 5.
        ItemCountExtension::MergeItemCounts(prices, offer.GetPrice());
    }
    // Runs even when no offer is paid with items, then with an empty list, so every purchase that
    // gets this far needs Game::Checks.
    return Checks().EnoughItemsWithBuy(prices, true, true, true);
}

void BuyItemsTransaction::PayWithItems()
{
    // Without item-paid offers there is no sound and no request.
    if (_defaultShopItems.empty()) {
        return;
    }
    PlayShopPurchaseSound();
    std::vector<ItemBuyOperation::ShopItemCountInternal> buys;
    for (const Offer& offer : _defaultShopItems) {
        buys.push_back({offer.ShopItem->Id, offer.Count});
    }
    // All item-paid offers travel in one operation, with their ids and counts; prices and rewards
    // are not sent.
    Send(std::make_shared<ItemBuyOperation>(std::move(buys), _settingsAreaId, nullptr));
    for (const Offer& offer : _defaultShopItems) {
        const std::vector<ItemCount> price = offer.GetPrice();
        // The cost is listed in the result even when the setting keeps it from leaving the
        // inventory. The settings govern the local inventory alone, not the result or the request.
        ItemCountExtension::MergeItemCounts(_resultDecreaseItems, price);
        if (_settingsDecreaseItems && Inventory() != nullptr) {
            Inventory()->RemoveItems(price, Areas::FARM);
        }
        Gain(offer.GetReward());
    }
}

engine::Promise<void> BuyItemsTransaction::PayWithMoney()
{
    std::shared_ptr<BuyItemsTransaction> self = shared_from_this();
    std::vector<Payment> payments;
    for (const Offer& offer : _realShopItems) {
        // The list holds functions and not promises, so a payment is not started while the list is
        // built. Sequence can then start each one in its turn.
        payments.emplace_back([self, offer] { return self->BuyReal(offer); });
    }
    return engine::Promise<void>::Sequence(payments);
}

engine::Promise<void> BuyItemsTransaction::BuyReal(const Offer& offer)
{
    std::shared_ptr<UserBankItem> position = offer.ShopItem->BankItem();
    if (position == nullptr) {
        engine::Log::Write(engine::LogLevel::Error,
            "[BuyItemsTransaction] No bank position " + std::to_string(offer.ShopItem->BankItemId()) + " for shop item "
                + std::to_string(offer.ShopItem->Id));
        // A missing position rejects the chain, so later payments and all adverts are skipped,
        // while what was already paid with items stays.
        return engine::Promise<void>::Rejected();
    }
    // Copies of this promise refer to the same state: the callbacks settle their copies, and the
    // caller sees it through the one returned.
    engine::Promise<void> paid;
    std::shared_ptr<BuyItemsTransaction> self = shared_from_this();
    // The payment's own answer brings the items: only the result lists them.
    Game::User->Bank->Buy(
        *position,
        [self, offer, paid]() mutable {
            // The reward is merged before the promise resolves, since the next stage may read the
            // results as soon as it does. Gain is not used here, because it would also add the
            // items to the inventory.
            ItemCountExtension::MergeItemCounts(self->_resultAddItems, offer.GetReward());
            paid.Resolve();
        },
        [paid]() mutable { paid.Reject(); });
    return paid;
}

engine::Promise<void> BuyItemsTransaction::PayWithAdverts()
{
    std::shared_ptr<BuyItemsTransaction> self = shared_from_this();
    std::vector<Payment> adverts;
    for (const Offer& offer : _advertShopItems) {
        adverts.emplace_back([self, offer] { return self->WatchAdvert(offer); });
    }
    return engine::Promise<void>::Sequence(adverts);
}

// Whether the advert completed, failed or could not show, the purchase goes on.
engine::Promise<void> BuyItemsTransaction::WatchAdvert(const Offer& offer)
{
    AdvertisingController* controller = Game::AdvertisingController();
    const int advertId = offer.ShopItem->AdvertId;
    if (controller == nullptr || !controller->IsRewardAvailable(advertId, true)) {
        // Resolved and not rejected, so an unavailable advert gives nothing but leaves the next
        // ones their turn.
        return engine::Promise<void>::Resolved();
    }
    std::shared_ptr<BuyItemsTransaction> self = shared_from_this();
    return controller->ShowAdPromise(advertId).Then(
        [self, offer](const AdOptions& options) { self->OnAdvertWatched(offer, options); },
        [](const std::exception_ptr&) {});
}

void BuyItemsTransaction::OnAdvertWatched(const Offer& offer, const AdOptions& options)
{
    PlayShopPurchaseSound();
    // Sent per advert, unlike the item payments, because each operation carries the options of the
    // advert just watched.
    Send(std::make_shared<ItemBuyOperation>(offer.ShopItem->Id, offer.Count, _settingsAreaId, &options));
    Gain(offer.GetReward());
}

void BuyItemsTransaction::Gain(const std::vector<ItemCount>& reward)
{
    // The result lists the reward in any case; the setting and a missing inventory only affect the
    // local count.
    ItemCountExtension::MergeItemCounts(_resultAddItems, reward);
    if (_settingsAddItems && Inventory() != nullptr) {
        Inventory()->AddItems(reward);
    }
}
