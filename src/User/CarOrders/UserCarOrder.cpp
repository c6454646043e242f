/*
 * Applies server records to one slot of the order board and turns the player's send, remove and
 * speed-up into a local change plus a queued command. Time and QuerySended together decide whether
 * the slot can be served: commands set them before the request leaves, and the answer's step
 * clears the pending mark again. _timeBeforeSpeedUp links speed-ups with later records, so that a
 * stale wait is not restored. The amount getters read the prize list and, for coins and
 * experience, add the board's bonus percent.
 */
#include "User/CarOrders/UserCarOrder.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderRemoveOperation.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderSendOperation.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderSpeedupOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrder.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/CarOrders/CarOrderSources.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int FAKE_ORDER_ID = 1;
constexpr int FAKE_ORDER_SOURCE = 5;
constexpr int FAKE_ORDER_NEED_ITEM = 25;
constexpr int FAKE_ORDER_NEED_COUNT = 3;
constexpr int FAKE_ORDER_TOKENS = 15;

UserCarOrders* CarOrdersBoard() { return Game::User != nullptr ? Game::User->CarOrders.get() : nullptr; }

const Items* CatalogueItems() { return Game::Static != nullptr ? Game::Static->Items.get() : nullptr; }

bool IsCarOrderAdvertAvailable(const std::optional<int>& advertId)
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    return advertId.has_value() && adverts != nullptr && adverts->IsRewardAvailable(*advertId, false);
}

void QueueCarOrderCommand(std::shared_ptr<IOperation> operation, std::function<void()> onAnswer)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // A failed request is handled by the request layer, which rebuilds the board from the server.
    Game::Network->QueryManager->MultiRequest(std::move(operation))
        .Then(std::move(onAnswer))
        .Catch([](const std::exception_ptr&) {});
}

} // namespace

UserCarOrder::UserCarOrder(int id, const ServerCarOrder& data) : Id(id) { Update(data); }

// Source, items, limits and sort keep their old value when the record leaves them out, while Type,
// AdvertId, Free and IsLimitTimeOrder are overwritten by every record; an absent Free means false.
void UserCarOrder::Update(const ServerCarOrder& data)
{
    if (data.Source && Game::Static != nullptr && Game::Static->CarOrderSources != nullptr) {
        Source = Game::Static->CarOrderSources->Get(*data.Source);
    }
    if (data.NeedItems) {
        NeedItems = *data.NeedItems;
    }
    if (data.PrizeItems) {
        PrizeItems = *data.PrizeItems;
    }
    Type = data.Type;
    AdvertId = data.AdPoint;
    // Reads AdvertId, so it has to follow the assignment above.
    SaveIsAd();
    Free = data.Free.value_or(false);
    // Must run before IsLimitTimeOrder is overwritten below, because it compares the record's kind
    // with the slot's previous one.
    ApplyTime(data);
    if (data.TimeLimit) {
        TimeLimit = *data.TimeLimit;
    }
    if (data.Sort) {
        Sort = *data.Sort;
    }
    IsLimitTimeOrder = data.IsLimitOrder;
}

void UserCarOrder::ApplyTime(const ServerCarOrder& data)
{
    if (!data.Time) {
        return;
    }
    // An answer that repeats the wait a speed-up cleared must not bring it back.
    const bool later = *data.Time > Time && *data.Time > _timeBeforeSpeedUp;
    // After a speed-up of a wait until 500, Time is 0 and _timeBeforeSpeedUp is 500: a record with
    // 500 is ignored, one with 800 is taken. A change between normal and time-limited takes the
    // record's time even when it is earlier.
    if (later || data.IsLimitOrder != IsLimitTimeOrder) {
        Time = *data.Time;
        _timeBeforeSpeedUp = 0;
    }
}

// Clamped at 0, so a wait long past gives neither a negative time nor a negative price.
std::int64_t UserCarOrder::TimeLeft() const { return std::max<std::int64_t>(0, Time - GameTime::Now()); }

bool UserCarOrder::IsRemoved() const { return QuerySended || GameTime::Now() < Time; }

std::int64_t UserCarOrder::TimeLimitLeft() const
{
    return IsLimitTimeOrder ? std::max<std::int64_t>(0, TimeLimit - GameTime::Now()) : 0;
}

bool UserCarOrder::IsLimitTimeNotRefreshed() const
{
    return IsLimitTimeOrder && !QuerySended && GameTime::Now() >= Time && TimeLeft() < 1 && TimeLimitLeft() < 1;
}

// The result is a snapshot taken at each update; CanSend uses it to pick the advert rule and then
// asks for the live availability itself.
void UserCarOrder::SaveIsAd() { IsSavedAdvert = IsCarOrderAdvertAvailable(AdvertId); }

// The order of the tests matters: a free order passes before the wait, the items or the pending
// mark are looked at, and an advert order passes on its options or on an advert available now.
// Callers that care about the wait for those kinds test TimeLeft() themselves.
bool UserCarOrder::CanSend(bool checkWithCurrentReward, const AdOptions* adOptions) const
{
    const UserCarOrders* board = CarOrdersBoard();
    if (checkWithCurrentReward && board != nullptr && board->CanGetReward()) {
        return false;
    }
    if (Free) {
        return true;
    }
    if (IsSavedAdvert) {
        return adOptions != nullptr || IsCarOrderAdvertAvailable(AdvertId);
    }
    return Game::Checks != nullptr && Game::Checks->EnoughItems(NeedItems) && TimeLeft() < 1 && !QuerySended;
}

bool UserCarOrder::Send(const AdOptions* adOptions)
{
    if (!CanSend(true, adOptions)) {
        return false;
    }
    if (adOptions == nullptr && !Free && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(NeedItems, Areas::FARM);
    }
    // Forgets the cleared wait, so the next record only has to be later than Time to be accepted.
    _timeBeforeSpeedUp = 0;
    QuerySended = true;
    QueueCarOrderCommand(std::make_shared<CarOrderSendOperation>(Id, adOptions), ClearPendingOnAnswer(true));
    if (UserCarOrders* board = CarOrdersBoard()) {
        // UserCarOrders::Update clears this flag when a record brings the reward.
        board->WaitingForReward = true;
        board->ResetReward();
    }
    return true;
}

bool UserCarOrder::Remove()
{
    if (IsRemoved()) {
        return false;
    }
    _timeBeforeSpeedUp = 0;
    QuerySended = true;
    QueueCarOrderCommand(std::make_shared<CarOrderRemoveOperation>(Id), ClearPendingOnAnswer(true));
    return true;
}

bool UserCarOrder::SpeedUp()
{
    if (!QuerySended && GameTime::Now() >= Time) {
        return false;
    }
    // Priced before StartSpeedUp(), which zeroes Time and would make the price 0. A slot that is
    // pending but has no wait left also prices at 0 and is refused below.
    const int price = GetMoney2ForSpeedUp();
    // A level without a speed-up period prices nothing: refuse rather than give the wait away.
    if (price < 1 || Game::Checks == nullptr || !Game::Checks->EnoughMoney2(price, true)) {
        return false;
    }
    const bool pendingSet = StartSpeedUp();
    const Items* items = CatalogueItems();
    const std::shared_ptr<Item> crystals = items != nullptr ? items->Money2() : nullptr;
    if (crystals != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(*crystals, price, Areas::FARM);
    }
    QueueSpeedUp(price, nullptr, pendingSet);
    return true;
}

bool UserCarOrder::SpeedUp(const AdOptions& adOptions)
{
    if (!QuerySended && GameTime::Now() >= Time) {
        return false;
    }
    const bool pendingSet = StartSpeedUp();
    QueueSpeedUp(0, &adOptions, pendingSet);
    return true;
}

// Only a time-limited order becomes pending here; a normal one is ready as soon as Time is 0. The
// result tells the answer's step whether to clear the mark: a normal order may be sent before its
// speed-up is answered, and that answer must not clear the mark set by Send().
bool UserCarOrder::StartSpeedUp()
{
    const bool pendingSet = IsLimitTimeOrder;
    if (pendingSet) {
        QuerySended = true;
    }
    // Has to be saved before Time is cleared, since ApplyTime() compares later records with it.
    _timeBeforeSpeedUp = Time;
    Time = 0;
    return pendingSet;
}

void UserCarOrder::QueueSpeedUp(int money2, const AdOptions* adOptions, bool pendingSet)
{
    QueueCarOrderCommand(
        std::make_shared<CarOrderSpeedupOperation>(Id, money2, adOptions), ClearPendingOnAnswer(pendingSet));
}

std::function<void()> UserCarOrder::ClearPendingOnAnswer(bool pendingSet)
{
    // Holds the slot weakly, so a queued command neither keeps it alive nor touches it once it is
    // gone.
    return [weak = weak_from_this(), pendingSet] {
        const auto order = weak.lock();
        if (order != nullptr && pendingSet) {
            order->QuerySended = false;
        }
    };
}

int UserCarOrder::GetMoney2ForSpeedUp() const
{
    const GameLevel* level = Game::User != nullptr ? Game::User->Level.get() : nullptr;
    if (level == nullptr) {
        return 0;
    }
    std::optional<int> base;
    std::optional<int> period;
    if (IsLimitTimeOrder) {
        base = level->CarOrderForceOrderLimit();
        period = level->CarOrderForceTimeOrderLimit();
    } else {
        const std::optional<ItemCount> force = level->CarOrderForce();
        base = force ? std::optional<int>(force->Count) : std::nullopt;
        period = level->CarOrderForceTime();
    }
    // Also keeps the division below from dividing by zero.
    if (!base || !period || *period <= 0) {
        return 0;
    }
    // The price is the base scaled by the share of the period still left, rounded up: base 10,
    // period 3600 and 900 seconds left give 2.5, so 3 crystals. A wait longer than the period
    // costs more than the base.
    const float share = static_cast<float>(*base) * static_cast<float>(TimeLeft()) / static_cast<float>(*period);
    return static_cast<int>(std::ceil(share));
}

int UserCarOrder::GetItemAmountWithBuffs(const Item& item) const
{
    const auto prize
        = std::find_if(PrizeItems.begin(), PrizeItems.end(), [&](const ItemCount& entry) { return entry.ItemId == item.Id; });
    const int amount = prize != PrizeItems.end() ? std::max(prize->Count, 0) : 0;
    const int percent = GameChecks::GetBonusForOrdersBoard(item);
    if (percent < 1) {
        return amount;
    }
    // The fraction of the bonus is dropped: 45 coins with 10 percent give 4.5, so 4 are added and
    // the result is 49.
    return amount + static_cast<int>(std::floor(static_cast<float>(amount * percent) / 100.0f));
}

int UserCarOrder::GetItemAmountWithBuffs(const std::shared_ptr<Item>& item) const
{
    return item != nullptr ? GetItemAmountWithBuffs(*item) : 0;
}

int UserCarOrder::GetMoney1() const
{
    const Items* items = CatalogueItems();
    return items != nullptr ? GetItemAmountWithBuffs(items->Money1()) : 0;
}

int UserCarOrder::GetExp() const
{
    const Items* items = CatalogueItems();
    return items != nullptr ? GetItemAmountWithBuffs(items->Exp()) : 0;
}

// Tokens get no board bonus, unlike coins and experience, so the prize count is returned as it
// stands.
int UserCarOrder::GetFp() const
{
    const Items* items = CatalogueItems();
    const std::shared_ptr<Item> token = items != nullptr ? items->FPToken() : nullptr;
    if (token == nullptr) {
        return 0;
    }
    for (const ItemCount& prize : PrizeItems) {
        if (prize.ItemId == token->Id) {
            return prize.Count;
        }
    }
    return 0;
}

// Goes through the same constructor as a server record. Its time of 0 means no wait, and without a
// token in the catalogue the order has no prize.
std::shared_ptr<UserCarOrder> UserCarOrder::getFakeFPUserOrder()
{
    ServerCarOrder record;
    record.Source = FAKE_ORDER_SOURCE;
    record.Time = 0;
    record.NeedItems = std::vector<ItemCount>{ItemCount(FAKE_ORDER_NEED_ITEM, FAKE_ORDER_NEED_COUNT)};
    record.Type = std::string(TYPE_FAKE);
    const Items* items = CatalogueItems();
    if (const std::shared_ptr<Item> token = items != nullptr ? items->FPToken() : nullptr) {
        record.PrizeItems = std::vector<ItemCount>{ItemCount(token->Id, FAKE_ORDER_TOKENS)};
    }
    return std::make_shared<UserCarOrder>(FAKE_ORDER_ID, record);
}
