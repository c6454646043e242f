/*
 * Keeps the list of orders in step with server records and carries out the player's two ways of
 * closing one. Both closing commands check that the order is still listed, drop it locally at once
 * and then send the operation without waiting. The search methods walk the list from the front, so
 * the earliest suitable order wins.
 */
#include "User/PersOrders/UserPersOrders.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapPersOrderController.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Orders/PersOrderRemoveOperation.h"
#include "Network/Queries/Operations/Api/Orders/PersOrderRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

// The answer brings the new state through the usual update: nothing waits for it.
void SendPersOrderCommand(std::shared_ptr<IOperation> operation)
{
    // A failed request is swallowed here, since the callers have already returned their result.
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

void UserPersOrders::Update(const Section* data)
{
    if (data == nullptr) {
        return;
    }
    for (const auto& [id, record] : *data) {
        // An entry without "tm" cannot name a new order: it updates the listed one of its id.
        std::shared_ptr<UserPersOrder> same = record.Time ? GetByIdAndTime(id, *record.Time) : GetById(id);
        // With order 5 listed at time 100, a record for 5 with time 100 updates that object in
        // place; one with time 200 finds nothing here and is treated as a new order below.
        if (same != nullptr) {
            same->Update(record);
            continue;
        }
        // The id is listed under another time, so the old object goes first to keep the id from
        // appearing twice. The new order joins the end of the list, and a pointer still held to
        // the old one no longer passes Contains.
        if (std::shared_ptr<UserPersOrder> replaced = GetById(id)) {
            Erase(replaced);
        }
        All.push_back(std::make_shared<UserPersOrder>(id, record));
    }
}

std::shared_ptr<UserPersOrder> UserPersOrders::GetById(int id) const
{
    const auto found = std::find_if(All.begin(), All.end(), [id](const auto& order) { return order->Id == id; });
    return found != All.end() ? *found : nullptr;
}

std::shared_ptr<UserPersOrder> UserPersOrders::GetByIdAndTime(int id, std::int64_t time) const
{
    const auto found = std::find_if(
        All.begin(), All.end(), [id, time](const auto& order) { return order->Id == id && order->Time == time; });
    return found != All.end() ? *found : nullptr;
}

bool UserPersOrders::GetReward(const std::shared_ptr<UserPersOrder>& order, const AdOptions* adOptions)
{
    // All refusals come before the first change, so a false result leaves both items and list
    // untouched.
    if (order == nullptr || !UserPersOrder::HasItems(order->NeedItems) || !Contains(order)) {
        return false;
    }
    UserItems* held = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (held != nullptr) {
        held->AddItems(order->Reward);
        // The advert part needs options from the caller as well as an advert point and reward on
        // the order; the plain reward is paid either way.
        if (adOptions != nullptr && order->AdvertId > 0 && order->HasAdvertReward) {
            held->AddItems(order->AdvertReward);
        }
        held->RemoveItems(order->NeedItems, Areas::FARM);
    }
    // Dropping the order before sending makes a second call for it fail in Contains, so the reward
    // is not paid twice.
    Erase(order);
    SendPersOrderCommand(std::make_shared<PersOrderRewardOperation>(order->Id, adOptions));
    return true;
}

bool UserPersOrders::Remove(const std::shared_ptr<UserPersOrder>& order)
{
    if (order == nullptr || !Contains(order)) {
        return false;
    }
    Erase(order);
    SendPersOrderCommand(std::make_shared<PersOrderRemoveOperation>(order->Id));
    return true;
}

std::shared_ptr<UserPersOrder> UserPersOrders::GetWithRewardItem(const Item& item, bool checkTime) const
{
    for (const auto& order : All) {
        // An order whose time has not come is passed over, not treated as the end of the search,
        // because the list is not sorted by time.
        if (checkTime && order->TimeLeft() > 0) {
            continue;
        }
        const bool pays = std::any_of(order->Reward.begin(), order->Reward.end(),
            [&item](const ItemCount& entry) { return entry.ItemId == item.Id; });
        if (pays) {
            return order;
        }
    }
    return nullptr;
}

MapObjectPersOrder* UserPersOrders::CanGetAnyReward(const MapHome& map) const
{
    if (map.PersOrderController == nullptr) {
        return nullptr;
    }
    for (const auto& order : All) {
        if (order->TimeLeft() > 0 || !order->CanSend()) {
            continue;
        }
        MapObjectPersOrder* character = map.PersOrderController->GetByUserPersOrder(*order);
        // An order that is due and affordable still does not count while its character is absent
        // from the map or in another state; the search moves on to the next.
        if (character != nullptr && character->CurrentState == MapObjectPersOrder::State::STAY) {
            return character;
        }
    }
    return nullptr;
}

bool UserPersOrders::Contains(const std::shared_ptr<UserPersOrder>& order) const
{
    // Compares pointers, not ids: another object with the same id does not match.
    return std::find(All.begin(), All.end(), order) != All.end();
}

void UserPersOrders::Erase(const std::shared_ptr<UserPersOrder>& order)
{
    // The remaining orders keep their sequence, and an order that is not listed changes nothing.
    All.erase(std::remove(All.begin(), All.end(), order), All.end());
}
