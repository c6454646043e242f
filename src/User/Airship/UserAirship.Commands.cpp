/*
 * Sends the player's airship commands to the server in two ways. Enter, SendOld, GetPrize and
 * ClearStoreAfterPrize wait for the answer, apply it to the model, then resolve their promise and
 * run the callback. Send and SpeedUpAirship change items and the current player's record at once
 * and queue the operation, while IncreaseCapacity changes the offer first and applies the answer
 * when it comes. Both sending methods collect their goods through TakeLoads, which also empties
 * the orders.
 */
#include "User/Airship/UserAirship.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Airship/AirshipClearStoreOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipEnterOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipIncreaseCapacityOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipSendOperation.h"
#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/Loader.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/GameChecks.h"
#include "User/PvP/UserPVPTime.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

constexpr float FAIR_LOADER_DELAY = 0.5f;
constexpr float FAIR_SEND_LOADER_DELAY = 1.0f;

using FairAnswer = std::shared_ptr<BaseApiResponse>;

QueryManager* FairQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// A missing query manager becomes a rejected promise, so callers need no check of their own and
// their answer handler is skipped.
template <class TOperation>
engine::Promise<FairAnswer> AwaitFairCommand(std::shared_ptr<TOperation> operation, bool lock)
{
    QueryManager* queries = FairQueries();
    if (queries == nullptr) {
        return engine::Promise<FairAnswer>::Rejected(std::make_exception_ptr(std::runtime_error("No server")));
    }
    return queries->RequestPromise(std::move(operation), lock);
}

// For commands whose effect is already in the model: onAnswered takes no argument, and the answer
// is not applied here.
void QueueFairCommand(std::shared_ptr<IOperation> operation, std::function<void()> onAnswered)
{
    QueryManager* queries = FairQueries();
    if (queries == nullptr) {
        return;
    }
    queries->MultiRequest(std::move(operation)).Then(std::move(onAnswered)).Catch([](const std::exception_ptr&) {});
}

void ApplyFairAnswer(const FairAnswer& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

// The loader follows the request itself, so a failed request does not leave it up.
void ShowFairLoaderWhile(const engine::Promise<void>& request, float delay)
{
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(request, delay);
    }
}

// The caller names the item by its getter, such as &Items::TicketFair. Null until the static data
// and its catalogue exist.
std::shared_ptr<Item> FairCatalogueItem(std::shared_ptr<Item> (Items::*known)() const)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    return items != nullptr ? (items->*known)() : nullptr;
}

} // namespace

engine::Promise<void> UserAirship::Enter(const UserPVPTime& window, std::function<void()> callback)
{
    // Two promises are in play: the loader follows the request, while the caller gets this one,
    // resolved by hand after the answer is applied. Code waiting on it, and the callback after it,
    // therefore see the updated model.
    engine::Promise<void> result;
    const engine::Promise<void> request = AwaitFairCommand(std::make_shared<AirshipEnterOperation>(window.Id), true)
        .Then([result, callback = std::move(callback)](const FairAnswer& answer) mutable {
            ApplyFairAnswer(answer);
            result.Resolve();
            if (callback) {
                callback();
            }
        });
    ShowFairLoaderWhile(request, FAIR_LOADER_DELAY);
    return result;
}

// The result shares the offer's own orders and does not copy them, so a change made through it
// reaches the offer. Empty without an offer.
std::vector<std::shared_ptr<UserAirshipOrder>> UserAirship::LoadedOrders() const
{
    std::vector<std::shared_ptr<UserAirshipOrder>> loaded;
    if (Offer != nullptr) {
        std::copy_if(Offer->Orders.begin(), Offer->Orders.end(), std::back_inserter(loaded),
            [](const auto& order) { return order->LoadedItem.Count >= 1; });
    }
    return loaded;
}

// Pairs each order's id with its loaded count and sets that count to 0. An order with id 7 and 3
// loaded gives (7, 3); a second call straight after gives nothing for it.
std::vector<ItemCount> UserAirship::TakeLoads()
{
    std::vector<ItemCount> goods;
    for (const auto& order : LoadedOrders()) {
        goods.emplace_back(order->Id, order->LoadedItem.Count);
        order->LoadedItem.Count = 0;
    }
    return goods;
}

engine::Promise<void> UserAirship::Send(const std::vector<ItemCount>* rewards, std::optional<ItemCount>& thresholdReward)
{
    std::vector<ItemCount> loaded;
    int score = 0;
    // Items and score must be gathered before TakeLoads sets the counts to 0. This list names the
    // needed item, for the player's stock; the one TakeLoads returns names the order, for the
    // server.
    for (const auto& order : LoadedOrders()) {
        loaded.emplace_back(order->NeedItem, order->LoadedItem.Count);
        score += order->LoadedScore();
    }
    std::vector<ItemCount> goods = TakeLoads();
    WaitingForMultyQuery = true;
    if (UserItems* items = User->Items.get()) {
        // Null rewards means there are none to add; the loaded goods are removed either way.
        if (rewards != nullptr) {
            items->AddItems(*rewards, Areas::FARM);
        }
        items->RemoveItems(loaded, Areas::FARM);
    }
    const std::shared_ptr<UserAirshipPlayer> current = Offer != nullptr ? Offer->CurrentPlayer() : nullptr;
    if (current != nullptr) {
        // The score goes in before the threshold test below, so that the test reads the player's
        // record as this shipment leaves it.
        current->OnSended(score);
    }
    GiveThresholdReward(thresholdReward);
    engine::Promise<void> result;
    // The answer may come much later and the callback uses this object, so it goes through _alive
    // and is not passed bare.
    QueueFairCommand(std::make_shared<AirshipSendOperation>(std::move(goods)), _alive.Wrap([this, result]() mutable {
        WaitingForMultyQuery = false;
        result.Resolve();
    }));
    return result;
}

// Gives the reward when progress has reached the maximum: with a maximum of 100, progress of 100
// or 120 gives it and 99 does not. The output is cleared first, so it is empty whenever nothing
// was given.
void UserAirship::GiveThresholdReward(std::optional<ItemCount>& thresholdReward)
{
    thresholdReward.reset();
    const std::shared_ptr<UserAirshipPlayer> current = Offer != nullptr ? Offer->CurrentPlayer() : nullptr;
    if (current == nullptr || current->ThresholdCurProgress < current->ThresholdMaxProgress || !current->ThresholdReward) {
        return;
    }
    if (User->Items != nullptr) {
        User->Items->AddItems(std::vector<ItemCount>{*current->ThresholdReward}, Areas::FARM);
    }
    // Copied out before the player's record is told, since that call may change the reward it
    // holds.
    thresholdReward = current->ThresholdReward;
    current->OnThresholdRewardGot();
}

// Unlike Send, this adds no rewards and removes no items itself; beyond emptying the orders, the
// changes come from the server's answer.
engine::Promise<void> UserAirship::SendOld(AnswerCallback callback)
{
    std::vector<ItemCount> goods = TakeLoads();
    engine::Promise<void> result;
    const engine::Promise<void> request
        = AwaitFairCommand(std::make_shared<AirshipSendOperation>(std::move(goods)), true)
              .Then([result, callback = std::move(callback)](const FairAnswer& answer) mutable {
                  ApplyFairAnswer(answer);
                  result.Resolve();
                  if (callback) {
                      callback(answer);
                  }
              });
    ShowFairLoaderWhile(request, FAIR_SEND_LOADER_DELAY);
    return result;
}

// Takes the payment from the local stock and reports the price for the operation to carry. False
// means that nothing was removed. A ticket costs one item and sets the price to 0.
bool UserAirship::PaySpeedUp(bool byTicket, int& price)
{
    GameChecks* checks = Game::Checks.get();
    UserItems* items = User->Items.get();
    if (checks == nullptr || items == nullptr) {
        return false;
    }
    if (byTicket) {
        const std::shared_ptr<Item> ticket = FairCatalogueItem(&Items::TicketFair);
        if (ticket == nullptr || !checks->EnoughItems(*ticket, 1, 0, false)) {
            return false;
        }
        items->RemoveItems(*ticket, 1, Areas::FARM, true);
        price = 0;
        return true;
    }
    // Without an offer the price is 0. If the check passes, a price of 0 counts as paid with
    // nothing removed.
    price = Offer != nullptr ? Offer->Money2ForSpeedUp() : 0;
    if (!checks->EnoughMoney2(price, true)) {
        if (User->Bank != nullptr) {
            User->Bank->SetRef(std::string(BANK_REF));
        }
        return false;
    }
    const std::shared_ptr<Item> crystals = FairCatalogueItem(&Items::Money2);
    if (price >= 1 && crystals != nullptr) {
        items->RemoveItems(*crystals, price, Areas::FARM, true);
    }
    return true;
}

void UserAirship::SpeedUpAirship(bool byTicket)
{
    int price = 0;
    if (!PaySpeedUp(byTicket, price)) {
        return;
    }
    // The price was worked out before OnSpeedUp below changes the player's record, so the
    // operation carries the amount the player was charged.
    QueueFairCommand(std::make_shared<AirshipSpeedUpOperation>(price, byTicket), [] {});
    if (const std::shared_ptr<UserAirshipPlayer> current = Offer != nullptr ? Offer->CurrentPlayer() : nullptr) {
        current->OnSpeedUp();
    }
}

void UserAirship::IncreaseCapacity()
{
    if (Offer == nullptr) {
        return;
    }
    Offer->IncreaseCapacity();
    // AddSlotK is read after the offer's own increase, so the operation carries the value that
    // step left. Swapping the two could send an older one.
    AwaitFairCommand(std::make_shared<AirshipIncreaseCapacityOperation>(Offer->AddSlotK()), false)
        .Then(ApplyFairAnswer);
}

engine::Promise<std::vector<ItemCount>> UserAirship::GetPrize(std::function<void()> callback)
{
    engine::Promise<std::vector<ItemCount>> result;
    const engine::Promise<void> request = AwaitFairCommand(std::make_shared<AirshipGetPrizeOperation>(), true)
        .Then([result, callback = std::move(callback)](const FairAnswer& answer) mutable {
            ApplyFairAnswer(answer);
            // A null answer or one without a drop still resolves the promise, with an empty list,
            // so the caller need not tell the cases apart.
            std::optional<std::vector<ItemCount>> drop = answer != nullptr ? answer->GetDrop() : std::nullopt;
            result.Resolve(drop.value_or(std::vector<ItemCount>{}));
            if (callback) {
                callback();
            }
        });
    ShowFairLoaderWhile(request, FAIR_LOADER_DELAY);
    return result;
}

// Follows the same order as Enter, apply, resolve, call back, but shows no loader.
engine::Promise<void> UserAirship::ClearStoreAfterPrize(
    const UserAirshipOffer*, int clearType, std::function<void()> callback)
{
    engine::Promise<void> result;
    AwaitFairCommand(std::make_shared<AirshipClearStoreOperation>(clearType), true)
        .Then([result, callback = std::move(callback)](const FairAnswer& answer) mutable {
            ApplyFairAnswer(answer);
            result.Resolve();
            if (callback) {
                callback();
            }
        });
    return result;
}
