/*
 * Turns the contest's player actions into server operations. They share one sender, which passes
 * the answer to the data updater before its promise resolves, so a continuation sees the updated
 * state. Sending cargo changes the player's airship only after that answer, while speeding it up
 * checks the cost and changes it before the request goes out.
 */
#include "User/PvP/UserPVP.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/PvP/PvpClearStoreOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpCollectOrderOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpEnterOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpIncreaseCapacityOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpSendAirshipOperation.h"
#include "Network/Queries/Operations/Api/PvP/PvpSpeedUpAirshipOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/PvP/UserPVPTime.h"
#include "User/ServerDataUpdater.h"

#include <stdexcept>

namespace {

// Sent alone with input locked; resolved once the answer went through the dispatcher.
template <class TOperation>
engine::Promise<void> SendContestCommand(std::shared_ptr<TOperation> operation)
{
    // Without a network the command is rejected at once and nothing is sent.
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No server")));
    }
    return queries->RequestPromise(std::move(operation), true).Then([](const auto& answer) {
        // An empty answer is not applied, but the promise still resolves.
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->Update(*answer);
        }
    });
}

} // namespace

engine::Promise<void> UserPVP::enter(const UserPVPTime& pvpTime)
{
    return SendContestCommand(std::make_shared<PvpEnterOperation>(pvpTime.Id));
}

engine::Promise<void> UserPVP::sendAirship(const Cargo& items)
{
    // The server gets plain order ids and counts; for example, 4 units for order 2 become the pair
    // 2 and 4.
    std::vector<OrderCount> goods;
    for (const auto& [order, count] : items) {
        goods.push_back(OrderCount{order->Id, count});
    }
    // Type 1 stands in while there is no room.
    const int type = Offer != nullptr ? Offer->Type : 1;
    // The callback runs after a server round trip, hence the _alive wrapper around its use of this
    // and its own copy of the cargo, as the caller's reference may be gone by then.
    return SendContestCommand(std::make_shared<PvpSendAirshipOperation>(std::move(goods), type)).Then(_alive.Wrap([this, items] {
        // The player is looked up only now, because applying the answer may have changed the room
        // or its players.
        if (const std::shared_ptr<UserPVPPlayer> current = Offer != nullptr ? Offer->CurrentPlayer() : nullptr) {
            current->onSendAirship(items);
        }
    }));
}

engine::Promise<void> UserPVP::CollectOrder() { return SendContestCommand(std::make_shared<PvpCollectOrderOperation>()); }

engine::Promise<void> UserPVP::GetPrize(const UserPVPOffer& pvpOffer)
{
    return SendContestCommand(std::make_shared<PvpGetPrizeOperation>(pvpOffer.Type));
}

engine::Promise<void> UserPVP::pvpIncreaseCapacity(const UserPVPOffer*)
{
    // The room held here supplies the type and the purchase step, so without it there is nothing
    // to send.
    if (Offer == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No contest room")));
    }
    return SendContestCommand(std::make_shared<PvpIncreaseCapacityOperation>(Offer->Type, Offer->getAddSlotK()));
}

engine::Promise<void> UserPVP::ClearStoreAfterPrize(const UserPVPOffer& pvpOffer, int type, std::function<void()>)
{
    return SendContestCommand(std::make_shared<PvpClearStoreOperation>(pvpOffer.Type, type));
}

void UserPVP::SpeedUpAirship(bool byTicket)
{
    const std::shared_ptr<UserPVPPlayer> current = Offer != nullptr ? Offer->CurrentPlayer() : nullptr;
    GameChecks* checks = Game::Checks.get();
    if (current == nullptr || checks == nullptr) {
        return;
    }
    // Stays 0 on the ticket path, so the operation then carries no premium price.
    int price = 0;
    if (byTicket) {
        const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
        const std::shared_ptr<Item> ticket = items != nullptr ? items->TicketFair() : nullptr;
        if (ticket == nullptr || !checks->EnoughItems(*ticket, 1, 0, true)) {
            return;
        }
    } else {
        // Offer cannot be null here, since current was found through it. The price depends on the
        // flight time left, so it is taken before the airship is changed below.
        price = Offer->Money2ForSpeedUpAirShip();
        if (!checks->EnoughMoney2(price, true)) {
            return;
        }
    }
    // Reached only when the ticket or the currency check has passed; the player sees the effect
    // without waiting for the server.
    current->onSpeedUpMoney2();
    // This method returns nothing, so a failure has no receiver and is dropped here.
    SendContestCommand(std::make_shared<PvpSpeedUpAirshipOperation>(price, byTicket, Offer->Type))
        .Catch([](const std::exception_ptr&) {});
}
