/*
 * Holds the player's delivery and sends its actions to the server. Init, Find, Remove and Speedup
 * check their condition, send a request alone and leave the state to the answer, while Buy and Get
 * change the player's items at once and hand their request to MultiRequest. Except for Buy, whose
 * caller gets the promise, a sent action is followed by LastRequestPromise, which shows whether it
 * is still running. Update copies a server record into the fields and then tells the listeners.
 */
#include "User/Delivery/UserDelivery.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryBuyOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryFindOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryGetOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryInitOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryRemoveOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliverySpeedUpOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Orders/ServerDelivery.h"
#include "Static/Delivery/DeliveryItem.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

// The delivery's goods and prices belong to the home farm.
constexpr int DELIVERY_AREA = 1;
constexpr std::string_view TICKET = "ticket_scar";

std::shared_ptr<Item> CatalogueItem(int id)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
}

QueryManager* Queries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

void Apply(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

// Sent alone; resolves once the answer is applied. A failed request leaves the
// promise pending unless `passOnFailure`: the request manager handles failures.
template <class TOperation>
engine::Promise<void> SendAndApply(std::shared_ptr<TOperation> operation, bool needLock, bool passOnFailure)
{
    engine::Promise<void> done;
    QueryManager* queries = Queries();
    if (queries == nullptr) {
        return done;
    }
    queries->RequestPromise(std::move(operation), needLock)
        .Done(
            [done](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                // Applied before the promise resolves, so that whoever waits on it already sees
                // the new data. A null answer changes nothing but still resolves.
                Apply(answer);
                done.Resolve();
            },
            [done, passOnFailure](const std::exception_ptr& error) mutable {
                if (passOnFailure) {
                    done.Reject(error);
                }
            });
    return done;
}

bool CanPay(const ItemCount& price)
{
    return Game::Checks == nullptr || Game::Checks->EnoughItems(&price, 1, 0, true);
}

} // namespace

void UserDelivery::Update(const ServerDelivery* record)
{
    if (record == nullptr) {
        return;
    }
    // A field the record leaves out keeps its value: with BoughtCount at 3, a record without it
    // leaves 3, and one that gives 0 sets 0.
    TimeEnd = record->TimeEnd.value_or(TimeEnd);
    SaleTimeEnd = record->SaleTimeEnd.value_or(SaleTimeEnd);
    TimeRest = record->TimeRest.value_or(TimeRest);
    BoughtCount = record->BoughtCount.value_or(BoughtCount);
    if (record->DeliveryItemId) {
        DeliveryItem = CatalogueItem(*record->DeliveryItemId);
    }
    // Unlike the fields above, the offers are not kept: a record without a list clears them, while
    // an empty list leaves Offered set but empty.
    Offered.reset();
    if (record->DeliveredItems) {
        Offered.emplace();
        for (const ServerDeliveryItem& found : *record->DeliveredItems) {
            // Numbered by place in the record's list, from 1: the third offer finds two stored and
            // gets 3. Buy sends this number, so the list's order must be kept.
            const int id = static_cast<int>(Offered->size()) + 1;
            Offered->push_back(UserDeliveryOffer{id, found.Count, found.Price.value_or(ItemCount{})});
        }
    }
    // Comes last, so that listeners read a complete state.
    Updated.Invoke();
}

std::int64_t UserDelivery::TimeLeft() const { return std::max<std::int64_t>(0, TimeEnd - GameTime::Now()); }

std::int64_t UserDelivery::RestTimeLeft() const { return std::max<std::int64_t>(0, TimeRest - GameTime::Now()); }

bool UserDelivery::IsSaleAvailable() const
{
    // One reading of the clock serves both comparisons. Both ends are excluded: with TimeEnd 100
    // and SaleTimeEnd 160 the sale runs from 101 to 159.
    const std::int64_t now = GameTime::Now();
    return now < SaleTimeEnd && TimeEnd < now;
}

ItemCount UserDelivery::BoughtItemCount() const { return ItemCount(DeliveryItem, BoughtCount); }

engine::Promise<void> UserDelivery::Init(const ::DeliveryItem& kind)
{
    // Decided once, so that the price checked and the sale flag sent to the server agree even if
    // the sale ends in between. The price is only checked here, not taken.
    const bool sale = IsSaleAvailable();
    if (!CanPay(sale ? kind.SaleData.Price : kind.CommonData.Price)) {
        return engine::Promise<void>::Rejected();
    }
    engine::Promise<void> done = SendAndApply(std::make_shared<DeliveryInitOperation>(kind.Id, sale), true, false);
    SetLockByRequest(done);
    return done;
}

engine::Promise<void> UserDelivery::Find(const Item& item)
{
    // Goods can be searched for only while the delivery's time is running.
    if (TimeLeft() == 0) {
        return engine::Promise<void>::Rejected();
    }
    engine::Promise<void> done = SendAndApply(std::make_shared<DeliveryFindOperation>(item.Id), false, false);
    SetLockByRequest(done);
    return done;
}

bool UserDelivery::Buy(const UserDeliveryOffer& offer, std::optional<engine::Promise<void>>& requestPromise)
{
    // Cleared first, so that a refused purchase leaves no promise of an earlier one with the
    // caller.
    requestPromise.reset();
    if (!CanPay(offer.Price)) {
        return false;
    }
    if (User->Items != nullptr) {
        // The price is taken locally at once, without waiting for the server's answer.
        User->Items->RemoveItems({offer.Price}, DELIVERY_AREA);
    }
    QueryManager* queries = Queries();
    requestPromise = queries != nullptr ? queries->MultiRequest(std::make_shared<DeliveryBuyOperation>(offer.Id))
                                        : engine::Promise<void>::Resolved();
    return true;
}

std::optional<ItemCount> UserDelivery::Get()
{
    if (BoughtCount == 0 || DeliveryItem == nullptr) {
        return std::nullopt;
    }
    // Built before the fields are cleared, because it reads both of them. Clearing them afterwards
    // makes a second Get return nullopt instead of adding the goods twice.
    ItemCount goods = BoughtItemCount();
    if (User->Items != nullptr) {
        User->Items->AddItems(*DeliveryItem, goods.Count, DELIVERY_AREA);
    }
    DeliveryItem.reset();
    BoughtCount = 0;
    QueryManager* queries = Queries();
    FollowRequest(queries != nullptr ? queries->MultiRequest(std::make_shared<DeliveryGetOperation>())
                                     : engine::Promise<void>::Resolved());
    return goods;
}

engine::Promise<void> UserDelivery::Remove()
{
    if (DeliveryItem == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    // The one action that passes a failed request on, so the caller sees the rejection instead of
    // a promise that stays pending.
    engine::Promise<void> done = SendAndApply(std::make_shared<DeliveryRemoveOperation>(), false, true);
    SetLockByRequest(done);
    return done;
}

engine::Promise<void> UserDelivery::Speedup()
{
    auto ticket = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(TICKET) : nullptr;
    // A ticket missing from the catalogue refuses the speed-up. The ticket is only checked here,
    // not removed from the player's items.
    if (ticket == nullptr || (Game::Checks != nullptr && !Game::Checks->EnoughItems(*ticket, 1, 0, true))) {
        return engine::Promise<void>::Rejected();
    }
    engine::Promise<void> done = SendAndApply(std::make_shared<DeliverySpeedUpOperation>(), false, false);
    SetLockByRequest(done);
    return done;
}

void UserDelivery::SetLockByRequest(const engine::Promise<void>& requestPromise)
{
    // Frees whoever still waits on the earlier request before its promise is replaced. That
    // request itself is not cancelled.
    if (LastRequestPromise && LastRequestPromise->IsPending()) {
        LastRequestPromise->Resolve();
    }
    FollowRequest(requestPromise);
}

void UserDelivery::FollowRequest(const engine::Promise<void>& requestPromise)
{
    // A promise of its own, which resolves whether the request succeeds or fails, so waiting on it
    // never brings a rejection.
    engine::Promise<void> last;
    LastRequestPromise = last;
    auto settle = [last]() mutable {
        // SetLockByRequest may have resolved this promise already when a newer request took its
        // place; the test keeps it from being settled twice.
        if (last.IsPending()) {
            last.Resolve();
        }
    };
    requestPromise.Done(settle, [settle](const std::exception_ptr&) mutable { settle(); });
}
