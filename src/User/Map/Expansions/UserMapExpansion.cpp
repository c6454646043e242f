/*
 * Buys land ahead of the server's answer: Buy takes the price, opens the expansion and sends the
 * command, then Apply or RollBack settles the promise. The static _buying marks the purchase under
 * way for all expansions together, and both outcomes clear it. Buy itself tests neither
 * IsBlockedByRequest nor CanBuyExpansion, so its callers must. Apply and RollBack are static and
 * get copies of what they need, so they do not depend on the expansion that started the purchase.
 */
#include "User/Map/Expansions/UserMapExpansion.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/MapExpansionBuyOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Expansions/Expansion.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <stdexcept>

namespace {

// Expansions are paid from the farm's stock.
constexpr int EXPANSION_AREA = 1;

UserItems* BuyerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

bool ShowsHomeFarm()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsFarm() && map->IsHome();
}

} // namespace

const UserMapExpansion* UserMapExpansion::_buying = nullptr;

UserMapExpansion::~UserMapExpansion()
{
    // The mark is cleared only if it points here, so destroying another expansion does not unblock
    // purchases while one still waits.
    if (_buying == this) {
        _buying = nullptr;
    }
}
// Starts out resolved, so code that waits on it before the first purchase is not held up.
engine::Promise<void> UserMapExpansion::BuyExpansionPromise = engine::Promise<void>::Resolved();

bool UserMapExpansion::CanBuyExpansion(bool forTicket) const
{
    if (Game::Checks == nullptr || !Game::Checks->IsExpansionsAvailableByLevel() || IsAvailable) {
        return false;
    }
    if (forTicket) {
        // A ticket replaces the whole price: one in the farm's stock is enough, and
        // CurrentExpansionPrice is not consulted.
        auto ticket = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TicketExtension() : nullptr;
        UserItems* items = BuyerItems();
        return ticket != nullptr && items != nullptr && items->GetCount(ticket->Id, false, EXPANSION_AREA) >= 1;
    }
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return false;
    }
    return Game::Checks->EnoughItems(Game::User->Maps->CurrentExpansionPrice(), 1, 0, true, false);
}

void UserMapExpansion::PlayBuySound() const
{
    if (Game::Sound) {
        Game::Sound->PlaySoundNewBuilding();
    }
}

engine::Promise<UserMapExpansion::BuyResult> UserMapExpansion::Buy(bool forTicket)
{
    engine::Promise<BuyResult> result;
    // Set before the early exit below, so a purchase rejected there is also the one that waiters
    // see.
    BuyExpansionPromise = result.Then([](const BuyResult&) {});
    // The price is fixed here and handed to both outcomes, so what is given back matches what was
    // taken even if the current price changes meanwhile.
    std::vector<ItemCount> price;
    if (forTicket) {
        auto ticket = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TicketExtension() : nullptr;
        if (ticket != nullptr) {
            price.emplace_back(ticket->Id, 1);
        }
    } else if (Game::User != nullptr && Game::User->Maps != nullptr) {
        price = Game::User->Maps->CurrentExpansionPrice();
    }
    // Checked before any item is taken or the land is opened, so this rejection has nothing to
    // undo.
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr || Expansion == nullptr) {
        result.Reject(std::make_exception_ptr(std::logic_error("expansion without a request manager")));
        return result;
    }
    if (UserItems* items = BuyerItems()) {
        items->RemoveItems(price, EXPANSION_AREA);
    }
    IsAvailable = true;
    PlayBuySound();
    _buying = this;
    Game::Network->QueryManager
        ->RequestPromise(std::make_shared<MapExpansionBuyOperation>(Expansion->Id, forTicket), false)
        .Done(
            [price, result](const std::shared_ptr<BaseApiResponse>& answer) {
                // A null answer is applied as an empty response, so the purchase still settles and
                // the mark is cleared.
                BaseApiResponse none;
                Apply(price, answer != nullptr ? *answer : none, result);
            },
            [id = Expansion->Id, price, result](
                const std::exception_ptr& error) { RollBack(id, price, error, result); });
    return result;
}

std::vector<int> UserMapExpansion::TakeRemovedRows(BaseApiResponse& answer)
{
    std::vector<int> removed;
    // When another map is on show, the rows stay in the answer and no ids are returned.
    if (!ShowsHomeFarm() || answer.Users == nullptr || Game::User == nullptr) {
        return removed;
    }
    auto user = answer.Users->find(Game::User->Uid());
    if (user == answer.Users->end() || !user->second.Maps || !user->second.Maps->contains(1)) {
        return removed;
    }
    auto& rows = user->second.Maps->at(1).Map;
    if (!rows) {
        return removed;
    }
    std::vector<std::vector<int>> kept;
    // A negative first number marks a removed object: of the rows {-42, 3} and {17, 5}, the first
    // is taken out and yields id 42, while the second is kept. Rows that are empty are kept too,
    // and the order does not change.
    for (auto& row : *rows) {
        if (!row.empty() && row.front() < 0) {
            removed.push_back(-row.front());
        } else {
            kept.push_back(std::move(row));
        }
    }
    *rows = std::move(kept);
    return removed;
}

void UserMapExpansion::Apply(const std::vector<ItemCount>& price, BaseApiResponse& answer, engine::Promise<BuyResult> result)
{
    // This has to come before Update reads the answer: the updater then does not get the removed
    // rows, and whoever holds the promise receives their ids instead.
    std::vector<int> removed = TakeRemovedRows(answer);
    // The answer carries the stock after the purchase, which already lacks the price.
    if (UserItems* items = BuyerItems()) {
        items->AddItems(price, EXPANSION_AREA);
    }
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(answer);
    }
    // Cleared before the promise settles, so a handler of the result can start the next purchase.
    _buying = nullptr;
    result.Resolve(BuyResult{answer.GetAddedDrop().value_or(std::vector<ItemCount>{}), std::move(removed)});
}

void UserMapExpansion::RollBack(int expansionId, const std::vector<ItemCount>& price, const std::exception_ptr& error,
    engine::Promise<BuyResult> result)
{
    if (UserItems* items = BuyerItems()) {
        items->AddItems(price, EXPANSION_AREA);
    }
    if (Game::User != nullptr && Game::User->Maps != nullptr) {
        auto found = Game::User->Maps->Expansions().find(expansionId);
        // An id that the current maps lack is passed over; the price has been returned all the
        // same, and the promise is still rejected.
        if (found != Game::User->Maps->Expansions().end()) {
            found->second->IsAvailable = false;
        }
    }
    _buying = nullptr;
    result.Reject(error);
}
