/*
 * Keeps an offer's positions, each a list of variants in priority order, and sells them for items,
 * for a watched advert or through the bank. Update replaces the data and rebuilds the lookups
 * derived from it. The queries about what is on sale share one scan, which picks a single variant
 * per position and drops it when sold out. Both purchase paths first map the caller's position to
 * the variant held now, then lower its limit, which can change the variant shown next. Expired
 * timers make the data stale until a refresh is answered.
 */
#include "User/Offers/UserOfferBuyTimePositions.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferRefreshOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyTimePositions.h"
#include "Core/Ads/AdOptions.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

const char* TimedPositionsTruth(bool value) { return value ? "True" : "False"; }

} // namespace

void UserOfferBuyTimePositions::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    auto record = engine::json::FromJson<ServerOfferBuyTimePositions>(data);
    // An update without position data keeps the earlier positions. If there were none yet, it
    // stops after the event, because both rebuilds dereference Data.
    if (record.Data) {
        Data = std::move(*record.Data);
    } else if (!Data) {
        TriggerUpdatedEvent();
        return;
    }
    RebuildBankItems();
    RebuildRewardItems();
    TriggerUpdatedEvent();
}

// Data must be set. Each position registers the first variant whose bank item can be found: for a
// null entry, one without Pos and then two with bank items, the third is used. A position with no
// such variant gets no entry.
void UserOfferBuyTimePositions::RebuildBankItems()
{
    BankItems.clear();
    for (const auto& [id, variants] : *Data) {
        for (const PositionPtr& variant : variants) {
            if (BankItemPtr bankItem = variant != nullptr ? BankItemOf(*variant) : nullptr) {
                BankItems[id] = std::move(bankItem);
                break;
            }
        }
    }
}

// Collects the rewards of every variant, including sold-out ones and those not shown now, so
// HasItem tells what the offer contains rather than what can be bought.
void UserOfferBuyTimePositions::RebuildRewardItems()
{
    _rewardItemIds.clear();
    for (const auto& [id, variants] : *Data) {
        for (const PositionPtr& variant : variants) {
            if (variant != nullptr && variant->Item) {
                _rewardItemIds.insert(variant->Item->ItemId);
            }
        }
    }
}

// Takes the first variant that is in stock and, if it needs an advert, has one ready. With a
// sold-out first, an unready advert second and a third behind them, the third is returned. An
// empty list gives null.
UserOfferBuyTimePositions::PositionPtr UserOfferBuyTimePositions::GetFirstByPriority(const Variants& dataArray) const
{
    for (std::size_t index = 0; index < dataArray.size(); ++index) {
        const PositionPtr& variant = dataArray[index];
        // The last variant is the fallback and is returned unchecked: it may be null, sold out or
        // waiting for an advert. Callers have to test it themselves.
        if (index + 1 == dataArray.size()) {
            return variant;
        }
        // A null entry is an empty place: skipped, never read.
        if (variant == nullptr || IsSoldOut(*variant)) {
            continue;
        }
        if (!variant->AdPoint || AdReady(*variant->AdPoint, false)) {
            return variant;
        }
    }
    return nullptr;
}

// The index is the position's key in Data, not its place in the order.
UserOfferBuyTimePositions::PositionPtr UserOfferBuyTimePositions::GetItemAt(int index) const
{
    const bool hasPosition = Data && Data->contains(index);
    if (!hasPosition) {
        GameLogger::warning(std::string("Can't get BuyTimePositions item. Data is null: ") + TimedPositionsTruth(!Data)
            + ", data contains key: " + TimedPositionsTruth(hasPosition));
        GameLogger::error("Can't get BuyTimePositions item");
        return nullptr;
    }
    return GetFirstByPriority(Data->at(index));
}

// One expired timer or one null entry makes the whole offer stale. HasFree, GetAllFree and NeedAd
// then report nothing until new data arrives.
bool UserOfferBuyTimePositions::NeedRefresh() const
{
    if (!Data) {
        return true;
    }
    for (const auto& [id, variants] : *Data) {
        for (const PositionPtr& variant : variants) {
            if (variant == nullptr || (variant->HasTimer() && variant->TimeLeft() <= 0)) {
                return true;
            }
        }
    }
    return false;
}

// Finds the held variant for a position the caller may have kept since before an Update. The same
// object is matched by address first; otherwise Priority serves as the index within the position's
// list. Of three variants, Priority 1 gives the second and Priority 3 gives null.
UserOfferBuyTimePositions::PositionPtr UserOfferBuyTimePositions::Resolve(const OfferBuyTimePositionData& position) const
{
    if (!Data || !Data->contains(position.Id)) {
        return nullptr;
    }
    const Variants& variants = Data->at(position.Id);
    const auto same = std::find_if(
        variants.begin(), variants.end(), [&position](const PositionPtr& variant) { return variant.get() == &position; });
    if (same != variants.end()) {
        return *same;
    }
    const bool indexed = position.Priority >= 0 && static_cast<std::size_t>(position.Priority) < variants.size();
    return indexed ? variants[static_cast<std::size_t>(position.Priority)] : nullptr;
}

// Every refusal returns false before anything is taken or sent. Once the request is handed over,
// the rewards and the limit are applied locally without waiting for the answer.
bool UserOfferBuyTimePositions::BuyPosition(const OfferBuyTimePositionData& position, const AdOptions* adOptions)
{
    const PositionPtr variant = Resolve(position);
    if (variant == nullptr) {
        return false;
    }
    GameLogger::debug(std::string("UserOfferBuyTimePosition BuyPosition position.BuyLimit = ") + TimedPositionsTruth(IsSoldOut(*variant))
        + ", adOptions = " + (adOptions != nullptr ? adOptions->ToString() : std::string("null")));
    if (IsSoldOut(*variant)) {
        return false;
    }
    // The advert route needs both an advert on the variant and options from the caller; otherwise
    // the item prices apply.
    const bool forAdvert = variant->HasAd() && adOptions != nullptr;
    if (!forAdvert) {
        // An advert-only variant bought without advert options has nothing to charge, so it would
        // otherwise be handed out for nothing.
        if (variant->HasAd() && !variant->Price && !variant->PriceArray) {
            return false;
        }
        // Both prices are checked before either is taken: a refused second
        // check must not cost the first.
        GameChecks* checks = Game::Checks.get();
        // An absent price counts as affordable, so a variant with neither price passes. When both
        // are set, both must be covered, and both are taken below.
        const bool enough = checks != nullptr
            && (!variant->Price || checks->EnoughItems(&*variant->Price, 1, 0, true, false))
            && (!variant->PriceArray || checks->EnoughItems(*variant->PriceArray, 1, 0, true, false));
        if (!enough) {
            return false;
        }
        UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
        if (items != nullptr && variant->Price) {
            if (const auto item = variant->Price->GetItem()) {
                items->RemoveItems(*item, variant->Price->Count, 1, true);
            }
        }
        if (items != nullptr && variant->PriceArray) {
            items->RemoveItems(*variant->PriceArray, 1);
        }
    }
    if (QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr) {
        auto operation = std::make_shared<OfferGetPrizeOperation>(Id, std::nullopt, forAdvert ? adOptions : nullptr,
            false, std::nullopt, variant->Id, variant->Priority);
        if (forAdvert) {
            operation->RequestObject()->adp_id = *variant->AdPoint;
        }
        queries->MultiRequest(std::move(operation)).Done([] {}, [](const std::exception_ptr&) {});
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(variant->GetAllItems());
    }
    // The variant is shared with Data, so a limit going from 1 to 0 makes it sold out at once and
    // the next scan moves on to a later variant. No limit means unlimited purchases.
    if (variant->BuyLimit) {
        --*variant->BuyLimit;
    }
    TriggerOnBuy();
    return true;
}

// A position that can't be resolved, is sold out or has no bank item ends in onError, and no
// purchase is started.
void UserOfferBuyTimePositions::BuyBankItem(const OfferBuyTimePositionData& position, Callback onComplete, Callback onError)
{
    const PositionPtr variant = Resolve(position);
    const BankItemPtr bankItem = variant != nullptr && !IsSoldOut(*variant) ? BankItemOf(*variant) : nullptr;
    if (bankItem == nullptr) {
        if (onError) {
            onError();
        }
        return;
    }
    // The purchase may finish after the offer is destroyed, and the captured this would then
    // dangle. The offer must be owned by a shared_ptr, or this weak pointer is expired from the
    // start and completion does nothing.
    std::weak_ptr<UserOffer> alive = weak_from_this();
    // Holding the variant by shared pointer keeps it valid even if an Update replaces Data during
    // the purchase.
    BuyBankItem(bankItem.get(), [this, alive, variant, onComplete = std::move(onComplete)] {
        if (alive.expired()) {
            return;
        }
        if (variant->BuyLimit) {
            --*variant->BuyLimit;
        }
        TriggerOnBuy();
        if (onComplete) {
            onComplete();
        }
    }, std::move(onError));
}

UserOfferBuyTimePositions::Variants UserOfferBuyTimePositions::ShownOnSale() const
{
    Variants shown;
    // Returning false from the test keeps the scan going, so every shown variant is collected.
    AnyShownOnSale([&shown](const PositionPtr& variant) {
        shown.push_back(variant);
        return false;
    });
    return shown;
}

// Tests at most one variant per position and stops at the first that passes. The sold-out check is
// needed because the chosen variant may be the unchecked last one.
bool UserOfferBuyTimePositions::AnyShownOnSale(const std::function<bool(const PositionPtr&)>& test) const
{
    if (!Data) {
        return false;
    }
    for (const auto& [id, variants] : *Data) {
        if (variants.empty()) {
            continue;
        }
        const PositionPtr variant = GetFirstByPriority(variants);
        if (variant != nullptr && !IsSoldOut(*variant) && test(variant)) {
            return true;
        }
    }
    return false;
}

UserOfferBuyTimePositions::Variants UserOfferBuyTimePositions::GetAllCanBuyPositions() const { return ShownOnSale(); }

bool UserOfferBuyTimePositions::HasAnyCanBuyPosition() const
{
    return AnyShownOnSale([](const PositionPtr&) { return true; });
}

// Only the shown variant counts: a free one behind a ready advert isn't reported.
bool UserOfferBuyTimePositions::HasFree() const
{
    return !NeedRefresh() && AnyShownOnSale([](const PositionPtr& variant) { return IsFree(*variant); });
}

UserOfferBuyTimePositions::Variants UserOfferBuyTimePositions::GetAllFree() const
{
    Variants free;
    if (NeedRefresh()) {
        return free;
    }
    // ShownOnSale returns its own list, so moving pointers out of it leaves Data untouched.
    for (PositionPtr& variant : ShownOnSale()) {
        if (IsFree(*variant)) {
            free.push_back(std::move(variant));
        }
    }
    return free;
}

bool UserOfferBuyTimePositions::HasAdvert() const { return NeedAd(); }

bool UserOfferBuyTimePositions::NeedAd() const
{
    int adPoint = -1;
    return NeedAd(adPoint);
}

// On success adPoint belongs to the first matching position in Data's order; otherwise it is -1.
bool UserOfferBuyTimePositions::NeedAd(int& adPoint) const
{
    adPoint = -1;
    return !NeedRefresh() && AnyShownOnSale([&adPoint](const PositionPtr& variant) {
        // Readiness is asked again because a variant chosen as the last one was never checked for
        // it.
        if (variant->AdPoint && AdReady(*variant->AdPoint, true)) {
            adPoint = *variant->AdPoint;
            return true;
        }
        return false;
    });
}

bool UserOfferBuyTimePositions::HasItem(const Item& item) const { return Data && _rewardItemIds.contains(item.Id); }

// Resolve may answer with a newer variant at the same index, so the address comparison is what
// rejects an object that Update has replaced.
bool UserOfferBuyTimePositions::HasPosition(const OfferBuyTimePositionData& position) const
{
    const PositionPtr found = Data && Data->contains(position.Id) ? Resolve(position) : nullptr;
    return found.get() == &position;
}

std::vector<int> UserOfferBuyTimePositions::GetBankItemsIdsToLog() const
{
    std::vector<int> ids;
    for (const PositionPtr& variant : ShownOnSale()) {
        if (const BankItemPtr bankItem = BankItemOf(*variant)) {
            ids.push_back(bankItem->Id);
        }
    }
    return ids;
}

// The promise resolves only after the answer has been applied, so code waiting on it sees the new
// positions. Without a query manager, or when the request fails, it stays pending.
engine::Promise<void> UserOfferBuyTimePositions::Refresh()
{
    engine::Promise<void> refreshed;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return refreshed;
    }
    try {
        queries->RequestPromise(std::make_shared<OfferRefreshOperation>(Id), true)
            .Done([refreshed](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                refreshed.Resolve();
            }, [](const std::exception_ptr&) { GameLogger::warning("[Offers] The positions refresh was not answered"); });
    } catch (const std::exception& error) {
        // Left waiting: whatever waits for fresh positions must not run on stale ones.
        GameLogger::warning(std::string("[Offers] The positions refresh was not sent: ") + error.what());
    }
    return refreshed;
}

// Data that is still fresh gives an already resolved promise, so callers can wait on the result
// either way.
engine::Promise<void> UserOfferBuyTimePositions::TryRefresh()
{
    return NeedRefresh() ? Refresh() : engine::Promise<void>::Resolved();
}

bool UserOfferBuyTimePositions::IsSoldOut(const OfferBuyTimePositionData& position)
{
    return position.BuyLimit && *position.BuyLimit < 1;
}

bool UserOfferBuyTimePositions::IsFree(const OfferBuyTimePositionData& position)
{
    return !position.AdPoint && !position.Price && !position.PriceArray && BankItemOf(position) == nullptr;
}

UserOffer::BankItemPtr UserOfferBuyTimePositions::BankItemOf(const OfferBuyTimePositionData& position)
{
    if (!position.Pos || Game::User == nullptr || Game::User->Bank == nullptr) {
        return nullptr;
    }
    return Game::User->Bank->GetById(*position.Pos);
}

// Without an advertising controller no advert is ready, so the selection passes over advert
// variants unless one is last in its list.
bool UserOfferBuyTimePositions::AdReady(int point, bool needLog)
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(point, needLog);
}

