// The inventory's purchases from the shop: crystal prices of missing items,
// buying offers for their first or their full price, and trading items for
// experience.

#include "User/UserItems.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Network/Queries/Operations/Api/Items/ItemBuyOperation.h"
#include "Network/Queries/Operations/Api/Items/ItemExchangeForExpOperation.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapRequests.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives null while the static data or its item catalogue is missing; Pay then refuses to buy, and
// GetMoney2Price falls back to item id 0.
std::shared_ptr<Item> ShopCrystals()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
}

// CompletePurchase credits what was bought to this area's counts, while the area its caller passes
// goes into the buy operation. Without a map the main FARM area is used.
int ShopShownAreaId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : Areas::FARM;
}

bool IsCrystalPrice(const ItemCount& price)
{
    auto item = price.GetItem();
    return item != nullptr && item->IsMoney2();
}

bool OfferSellsCoins(const UserItems::ShopItems::value_type& offer)
{
    auto item = offer.ShopItem != nullptr ? offer.ShopItem->Item() : nullptr;
    return item != nullptr && item->IsMoney1();
}

// An empty list passes std::all_of, so Pay turns empty purchases away before it asks. One offer
// without a price, or with a price in another item, makes the answer false.
bool OffersFirstPricesInCrystals(const UserItems::ShopItems& shopItems)
{
    return std::all_of(shopItems.begin(), shopItems.end(), [](const auto& offer) {
        auto price = offer.ShopItem != nullptr ? offer.ShopItem->Price() : std::nullopt;
        return price && IsCrystalPrice(*price);
    });
}

bool OffersAllPricesInCrystals(const UserItems::ShopItems& shopItems)
{
    return std::all_of(shopItems.begin(), shopItems.end(), [](const auto& offer) {
        return offer.ShopItem != nullptr && offer.ShopItem->Prices
            && std::all_of(offer.ShopItem->Prices->begin(), offer.ShopItem->Prices->end(), IsCrystalPrice);
    });
}

// Each price entry's whole count times n, summed.
int OfferFullPriceTimes(const ShopItemItem& offer, int n)
{
    // Counts are summed whatever item they are in, so the result is an amount of crystals only if
    // each entry is priced in crystals; Pay checks that with OffersAllPricesInCrystals first.
    // Entries of 3 and 4 with n = 2 give 6 + 8 = 14, and an offer without prices gives 0.
    int total = 0;
    if (offer.Prices) {
        for (const ItemFCount& entry : *offer.Prices) {
            total += entry.GetCount() * n;
        }
    }
    return total;
}

// Keeps one entry per item, in the order the items first appear, so that affordability is checked
// against the joint amount: 2 and then 3 of the same item become a single entry of 5.
void AddPriceInOrder(std::vector<ItemCount>& sum, const ItemCount& entry)
{
    auto same = std::find_if(sum.begin(), sum.end(), [&entry](const ItemCount& e) { return e.ItemId == entry.ItemId; });
    if (same != sum.end()) {
        same->Count += entry.Count;
    } else {
        sum.push_back(entry);
    }
}

GameChecks* PurchaseChecks() { return Game::Checks.get(); }

// The first offer of the entry's item in the owner's shop; none without one.
std::shared_ptr<ShopItemItem> ShopFirstOffer(const UserData* owner, const ItemCount& entry, bool excludeAd)
{
    auto item = entry.GetItem();
    const UserShop* shop = owner != nullptr ? owner->Shop.get() : nullptr;
    return item != nullptr && shop != nullptr ? shop->ShopItem(*item, excludeAd) : nullptr;
}

// Each entry's first offer, bought the entry's count of times; none when an item has no offer.
std::optional<UserItems::ShopItems> ShopOffersOf(const UserData* owner, const std::vector<ItemCount>& items, bool excludeAd)
{
    // All or nothing: a single item without an offer voids the list, so that no part of a purchase
    // goes through alone. The entry's count becomes a number of offers, not of items: a count of 3
    // with an offer of 5 items ends as 15 items in CompletePurchase.
    UserItems::ShopItems offers;
    for (const ItemCount& entry : items) {
        auto offer = ShopFirstOffer(owner, entry, excludeAd);
        if (offer == nullptr) {
            return std::nullopt;
        }
        offers.push_back({offer, entry.Count});
    }
    return offers;
}

} // namespace

// The number of coins one crystal stands for at the owner's level. The result is 0 without an
// owner or a level, and the totals below test for that before they divide.
float UserItems::Money1Rate() const
{
    const UserData* owner = Owner();
    return owner != nullptr && owner->Level != nullptr ? owner->Level->Money1BankKoef : 0.0f;
}

// Sums the crystals that would replace the needed items. -1 means that some item cannot be priced,
// so callers must test for a negative result before using it as an amount. Coins are passed over
// unless needMoney is set.
int UserItems::GetTotalMoney2(const std::vector<ItemCount>& needItems, bool needMoney) const
{
    int total = 0;
    for (const ItemCount& need : needItems) {
        auto item = need.GetItem();
        // Held items give counts of 0; a count below that must not lower the total.
        if (item == nullptr || need.Count < 1 || (item->IsMoney1() && !needMoney)) {
            continue;
        }
        auto offer = ShopFirstOffer(Owner(), need, true);
        auto price = offer != nullptr ? offer->Price() : std::nullopt;
        if (!price) {
            return -1;
        }
        if (item->IsMoney1()) {
            const float rate = Money1Rate();
            if (rate <= 0) {
                return -1;
            }
            // Each entry is rounded up by itself: 250 coins at a rate of 100 cost ceil(2.5) = 3
            // crystals, and two entries of 150 cost 2 + 2 = 4, not 3.
            total += static_cast<int>(std::ceil(static_cast<float>(need.Count) / rate));
        } else {
            total += price->GetCeilCount(need.Count);
        }
    }
    return total;
}

int UserItems::GetTotalMoney2(const ItemCount& itemCount) const { return GetTotalMoney2({itemCount}, false); }

int UserItems::GetTotalMoney2(const ShopItems& shopItems) const
{
    const float rate = Money1Rate();
    int total = 0;
    for (const auto& offer : shopItems) {
        auto price = offer.ShopItem != nullptr ? offer.ShopItem->Price() : std::nullopt;
        if (!price || (OfferSellsCoins(offer) && rate <= 0)) {
            return -1;
        }
        total += OfferSellsCoins(offer) ? static_cast<int>(std::ceil(static_cast<float>(offer.Count) / rate))
                                   : price->GetCeilCount(offer.Count);
    }
    return total;
}

// Differs from GetTotalMoney2 in taking all price entries of an offer instead of the first. An
// offer with no prices adds 0 here, where the first-price total answers -1.
int UserItems::GetTotalMoney2Full(const ShopItems& shopItems) const
{
    const float rate = Money1Rate();
    int total = 0;
    for (const auto& offer : shopItems) {
        if (offer.ShopItem == nullptr || (OfferSellsCoins(offer) && rate <= 0)) {
            return -1;
        }
        total += OfferSellsCoins(offer) ? static_cast<int>(std::ceil(static_cast<float>(offer.Count) / rate))
                                   : OfferFullPriceTimes(*offer.ShopItem, offer.Count);
    }
    return total;
}

int UserItems::GetTotalMoney2Full(const std::vector<ItemCount>& needItems) const
{
    const float rate = Money1Rate();
    int total = 0;
    for (const ItemCount& need : needItems) {
        auto item = need.GetItem();
        if (item == nullptr || need.Count < 1) {
            continue;
        }
        auto offer = ShopFirstOffer(Owner(), need, true);
        if (offer == nullptr || (item->IsMoney1() && rate <= 0)) {
            return -1;
        }
        total += item->IsMoney1() ? static_cast<int>(std::ceil(static_cast<float>(need.Count) / rate))
                                  : OfferFullPriceTimes(*offer, need.Count);
    }
    return total;
}

int UserItems::GetTotalMoney2Full(const ItemCount& itemCount) const
{
    return GetTotalMoney2Full(std::vector<ItemCount>{itemCount});
}

ItemCount UserItems::GetMoney2Price(const ItemCount& itemCount) const
{
    auto crystals = ShopCrystals();
    // The count can be -1 when the item has no priced offer, so it is not always an amount to show
    // or charge.
    return ItemCount(crystals != nullptr ? crystals->Id : 0, GetTotalMoney2(itemCount));
}

// Turns needed items into numbers of offers to buy, unlike ShopOffersOf, which takes the counts as
// they are.
std::optional<UserItems::ShopItems> UserItems::GetTotalShopItems(const std::vector<ItemCount>& needItems) const
{
    auto offers = ShopOffersOf(Owner(), needItems, true);
    if (!offers) {
        return std::nullopt;
    }
    for (auto& offer : *offers) {
        // Rounding up covers the need even when it does not divide evenly: 7 items from offers of
        // 3 take ceil(7 / 3) = 3 offers and bring 9. The floor of 1 keeps a count of 0 out of the
        // division.
        const float unit = static_cast<float>(std::max(offer.ShopItem->Count, 1));
        offer.Count = static_cast<int>(std::ceil(static_cast<float>(offer.Count) / unit));
    }
    return offers;
}

std::vector<ItemCount> UserItems::PriceOf(const ShopItems& shopItems, bool full) const
{
    std::vector<ItemCount> price;
    for (const auto& offer : shopItems) {
        if (offer.ShopItem == nullptr) {
            continue;
        }
        if (!full) {
            if (auto first = offer.ShopItem->Price()) {
                AddPriceInOrder(price, first->GetCeilItemCount(offer.Count));
            }
        } else if (offer.ShopItem->Prices) {
            for (const ItemFCount& entry : *offer.ShopItem->Prices) {
                AddPriceInOrder(price, ItemCount(entry.ItemId, entry.GetCount() * offer.Count));
            }
        }
    }
    return price;
}

// Checks first and removes last, so a false result leaves the counts untouched. Handing over the
// goods is left to CompletePurchase, which callers run after a true result.
bool UserItems::Pay(const ShopItems& shopItems, bool full)
{
    GameChecks* checks = PurchaseChecks();
    auto crystals = ShopCrystals();
    // Nothing to buy is no purchase: no payment, no sound, no empty command.
    if (shopItems.empty() || checks == nullptr || crystals == nullptr) {
        return false;
    }
    const bool inCrystals = full ? OffersAllPricesInCrystals(shopItems) : OffersFirstPricesInCrystals(shopItems);
    const std::vector<ItemCount> price = PriceOf(shopItems, full);
    if (inCrystals) {
        const int total = full ? GetTotalMoney2Full(shopItems) : GetTotalMoney2(shopItems);
        // A negative total is the mark for an offer without a price, not an amount, so it is
        // refused before the balance is asked.
        if (total < 0 || !checks->EnoughMoney2(total, true)) {
            return false;
        }
    } else if (!checks->EnoughItems(price, 1, 0, true, false)) {
        return false;
    }
    // Party ingredients may lie in the submarine's store as well, so a full price with at least
    // one of them goes through RemovePartyItems, which draws on that store before the inventory.
    const bool party = full && std::any_of(price.begin(), price.end(), [](const ItemCount& entry) {
        auto item = entry.GetItem();
        return item != nullptr && item->IsPartyIngredient();
    });
    if (party) {
        RemovePartyItems(price, Areas::FARM);
    } else if (inCrystals) {
        // Crystals leave as one sum taken from the totals, because price does not apply the coin
        // rate and could differ from what was checked above.
        RemoveItems(*crystals, full ? GetTotalMoney2Full(shopItems) : GetTotalMoney2(shopItems), Areas::FARM);
    } else {
        RemoveItems(price, Areas::FARM);
    }
    return true;
}

// Neither checks nor takes payment: call it after Pay has succeeded or an advert has been watched.
// advert is null for paid purchases.
void UserItems::CompletePurchase(const ShopItems& shopItems, int areaId, const AdOptions* advert)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
    std::vector<ItemBuyOperation::ShopItemCountInternal> buys;
    for (const auto& offer : shopItems) {
        if (offer.ShopItem != nullptr) {
            buys.push_back({offer.ShopItem->Id, offer.Count});
        }
    }
    UserMapRequests::Queue(std::make_shared<ItemBuyOperation>(std::move(buys), areaId, advert));
    const int shownArea = ShopShownAreaId();
    for (const auto& offer : shopItems) {
        if (offer.ShopItem == nullptr) {
            continue;
        }
        if (auto item = offer.ShopItem->Item()) {
            // Two offers of 5 items add 10. AddItems may spend tickets as soon as they arrive, or
            // raise the level when experience is bought.
            AddItems(*item, offer.Count * offer.ShopItem->Count, shownArea);
        }
        // The extra items come with each offer's unit, however many offers are bought.
        for (const ItemCount& extra : offer.ShopItem->AddItems) {
            if (auto item = extra.GetItem()) {
                AddItems(*item, extra.Count * offer.ShopItem->Count, shownArea);
            }
        }
    }
}

// Takes one of two routes: an advert id of 1 or more pays by watching, and any other id pays the
// first price at once. On the advert route true means that the advert was started; the items and
// completeCallBack come when it is done.
bool UserItems::BuyItems(const ShopItems& shopItems, int areaId, int advertId, Callback completeCallBack, Callback onFail)
{
    if (advertId >= 1 && !shopItems.empty()) {
        AdvertisingController* ads = Game::AdvertisingController();
        if (ads == nullptr || !ads->IsRewardAvailable(advertId, true)) {
            return false;
        }
        // The captures are copies because this method may return before the advert ends, when the
        // caller's list may be gone.
        ads->ShowAdPromise(advertId).Done(
            _alive.Wrap([this, shopItems, areaId, completeCallBack](const AdOptions& advert) {
                CompletePurchase(shopItems, areaId, &advert);
                if (completeCallBack) {
                    completeCallBack();
                }
            }),
            [onFail](const std::exception_ptr&) {
                if (onFail) {
                    onFail();
                }
            });
        return true;
    }
    if (!Pay(shopItems, false)) {
        if (onFail) {
            onFail();
        }
        return false;
    }
    CompletePurchase(shopItems, areaId, nullptr);
    if (completeCallBack) {
        completeCallBack();
    }
    return true;
}

bool UserItems::BuyItems(const std::shared_ptr<ShopItemItem>& shopItem, int count, int areaId, int advertId,
    Callback completeCallBack, Callback onFail)
{
    return shopItem != nullptr
           && BuyItems(ShopItems{{shopItem, count}}, areaId, advertId, std::move(completeCallBack), std::move(onFail));
}

bool UserItems::BuyItems(
    const std::vector<ItemCount>& items, int areaId, int advertId, Callback completeCallBack, Callback onFail)
{
    auto offers = ShopOffersOf(Owner(), items, advertId == -1);
    return offers && BuyItems(*offers, areaId, advertId, std::move(completeCallBack), std::move(onFail));
}

bool UserItems::BuyItemsFromShopItem(const std::vector<ItemCount>& needItems)
{
    auto offers = GetTotalShopItems(needItems);
    return offers.has_value() && BuyItems(*offers, Areas::TEST, -1, nullptr, nullptr);
}

bool UserItems::BuyItemsForFullPrice(const ShopItems& shopItems, int areaId)
{
    if (!Pay(shopItems, true)) {
        return false;
    }
    CompletePurchase(shopItems, areaId, nullptr);
    return true;
}

bool UserItems::BuyItemsForFullPrice(const std::vector<ItemCount>& items, int areaId)
{
    auto offers = ShopOffersOf(Owner(), items, true);
    return offers && BuyItemsForFullPrice(*offers, areaId);
}

bool UserItems::CanBuyItems(const std::vector<ItemCount>& needItems) const
{
    const int total = GetTotalMoney2(needItems, false);
    // An item without an offer cannot be bought at any price.
    GameChecks* checks = PurchaseChecks();
    if (total < 0 || checks == nullptr || !checks->EnoughMoney2(total, true)) {
        engine::Log::Write(engine::LogLevel::Error, "Not Enough money2");
        return false;
    }
    return true;
}

// Trades in full or not at all: an unknown item, an item worth no experience or a count above the
// stock returns before anything is queued.
void UserItems::ExchangeItemForExp(const ItemCount& itemCount, engine::Vector3 dropPoint)
{
    auto item = itemCount.GetItem();
    auto exp = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Exp() : nullptr;
    if (item == nullptr || exp == nullptr || item->SellExpCount <= 0 || itemCount.Count < 1
        || Get(item->Id, Areas::FARM) < itemCount.Count) {
        return;
    }
    UserMapRequests::Queue(std::make_shared<ItemExchangeForExpOperation>(itemCount));
    RemoveItems(*item, itemCount.Count, Areas::FARM);
    // 4 items worth 3 experience each give 12, and AddItems may turn that into a new level through
    // ApplyLevelUp.
    const ItemCount gained(exp->Id, item->SellExpCount * itemCount.Count);
    AddItems(*exp, gained.Count, Areas::FARM);
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(gained, dropPoint);
    }
    EventController::TriggerEvent(GameEvents::OnItemExchanged(item.get()));
}
