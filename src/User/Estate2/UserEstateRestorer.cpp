/*
 * Merges restorer records into orders held by id and serves those orders for the player. Update
 * keeps what a record leaves out, and the getters hand out filtered copies. A contract goes
 * through Find and then PayAndSend, which checks the items, sends the command and removes the
 * price; an item contract adds its gains afterwards. The server's reply to a contract isn't
 * awaited, whereas UpdateOrders resolves only after its answer has been processed.
 */
#include "User/Estate2/UserEstateRestorer.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Estate/EstateRestorerOrderEnd.h"
#include "Network/Queries/Operations/Api/Estate/EstateRestorerOrdersInit.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

QueryManager* RestorerQueries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

UserItems* RestorerInventory() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

const std::vector<ItemCount>& RestorerList(const std::optional<std::vector<ItemCount>>& items)
{
    static const std::vector<ItemCount> none;
    return items ? *items : none;
}

// An order is open while End is absent; the value isn't looked at, so an End of 0 closes it just
// as 5 does. The result holds copies, which later records don't change.
template <typename Gives>
UserEstateRestorer::Orders OpenRestorerOrders(const UserEstateRestorer::Orders& all, Gives gives)
{
    UserEstateRestorer::Orders open;
    for (const auto& [id, order] : all) {
        if (!order.End() && gives(order)) {
            open.try_emplace(id, order);
        }
    }
    return open;
}

} // namespace

void UserEstateRestorer::Update(const ServerEstateRestorer* record)
{
    if (record == nullptr) {
        return;
    }
    // The raw record is replaced whole, while Tm and the orders below are merged: a record without
    // Tm leaves the previous renewal time standing.
    data = *record;
    if (record->Tm) {
        Tm = *record->Tm;
    }
    if (!record->Orders) {
        return;
    }
    for (const auto& [id, order] : *record->Orders) {
        // Indexing creates an empty order for an id seen for the first time, so new and known
        // orders take the same path.
        orders[id].Update(order);
    }
}

UserEstateRestorer::Orders UserEstateRestorer::GetItemOrders() const
{
    // Presence decides, not content: an order whose out-items list was sent empty is still
    // included.
    return OpenRestorerOrders(orders, [](const UserEstateRestorerOrder& order) { return order.OutItems().has_value(); });
}

UserEstateRestorer::Orders UserEstateRestorer::GetEntityOrders() const
{
    return OpenRestorerOrders(orders, [](const UserEstateRestorerOrder& order) { return order.OutEntities().has_value(); });
}

std::shared_ptr<Item> UserEstateRestorer::GetInItem() const
{
    if (orders.empty()) {
        return nullptr;
    }
    // Reads the first held order whether it is open or ended.
    const std::vector<ItemCount>& taken = RestorerList(orders.begin()->second.InItems());
    return taken.empty() ? nullptr : taken.front().GetItem();
}

// With Tm at 1000 and the clock at 940 the result is 60; at 1010 it is -10, so callers must expect
// values below zero.
std::int64_t UserEstateRestorer::GetTimer() const { return Tm - GameTime::Now(); }

engine::Promise<void> UserEstateRestorer::UpdateOrders()
{
    QueryManager* queries = RestorerQueries();
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[UserEstateRestorer] There is no request manager to ask for orders")));
    }
    return queries->RequestPromise(std::make_shared<EstateRestorerOrdersInit>(), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // An empty answer is skipped, and the promise still resolves.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

// The pointer leads into the held orders, so use it at once and don't store it.
const UserEstateRestorerOrder* UserEstateRestorer::Find(int orderIndex) const
{
    const auto found = orders.find(orderIndex);
    if (found == orders.end()) {
        engine::Log::Write(engine::LogLevel::Warning,
            "[UserEstateRestorer] No order " + std::to_string(orderIndex) + " to serve");
        return nullptr;
    }
    return &found->second;
}

bool UserEstateRestorer::PayAndSend(int orderIndex, const UserEstateRestorerOrder& order)
{
    // Copied because the order lives in the held map, which may change while the inventory reacts
    // to the removal.
    const std::vector<ItemCount> needed = RestorerList(order.InItems());
    // The check stands before any effect, so false means that nothing was sent or removed.
    if (Game::Checks != nullptr && !Game::Checks->EnoughItems(needed, 1, 0, false, false)) {
        return false;
    }
    if (QueryManager* queries = RestorerQueries()) {
        // A failed request is swallowed; the items below are removed all the same.
        queries->MultiRequest(std::make_shared<EstateRestorerOrderEnd>(orderIndex)).Catch([](const std::exception_ptr&) {});
    }
    if (UserItems* items = RestorerInventory()) {
        items->RemoveItems(needed, Areas::FARM);
    }
    return true;
}

bool UserEstateRestorer::RunItemContract(int orderIndex)
{
    const UserEstateRestorerOrder* order = Find(orderIndex);
    if (order == nullptr) {
        return false;
    }
    // The gains are copied before paying, since the order behind the pointer may be updated during
    // PayAndSend.
    const std::vector<ItemCount> given = RestorerList(order->OutItems());
    if (!PayAndSend(orderIndex, *order)) {
        return false;
    }
    if (UserItems* items = RestorerInventory()) {
        items->AddItems(given, Areas::FARM);
    }
    return true;
}

bool UserEstateRestorer::RunEntityContract(int orderIndex)
{
    const UserEstateRestorerOrder* order = Find(orderIndex);
    // The null test must come first: it keeps an unknown id from being dereferenced.
    return order != nullptr && PayAndSend(orderIndex, *order);
}
