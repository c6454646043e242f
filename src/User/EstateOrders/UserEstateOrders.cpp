/*
 * Keeps the helicopter's order board by predicting the result of order commands at once and
 * letting sent sections overwrite it. Free flights and purchases are the exception: their effect
 * comes with the answer. Update takes in server data and starts the per-second check that deletes
 * an active order whose time ran out. Releasing the active order leaves a pause on its slot,
 * started at once or held in a flag until the slot's next order; SkipPauses drops that flag before
 * an answer brings new orders. Requests, adverts and the timer hold the board weakly, so a
 * shared_ptr has to own it.
 */
#include "User/EstateOrders/UserEstateOrders.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersActivationOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersBuyOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersDeleteOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersEndOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersFreeOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersRewardOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersSpeedUpOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Estate/EstateFlights.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/Loader.h"
#include "User/EstateOrders/UserEstateBuyData.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrderActiveData.h"
#include "User/EstateOrders/UserEstateOrderData.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <utility>

namespace {

QueryManager* EstateOrderQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// The answer to the batch corrects what was predicted here, so a queued command is not waited for.
void QueueEstateOrderCommand(const std::shared_ptr<IOperation>& operation)
{
    if (QueryManager* queries = EstateOrderQueries()) {
        queries->MultiRequest(operation).Catch([](const std::exception_ptr&) {});
    } else {
        GameLogger::warning("[UserEstateOrders] No request manager for an estate order command");
    }
}

// An absent value leaves the held one, so a partial section changes just what it names.
template <class T, class U>
void TakeBoardValue(T& held, const std::optional<U>& sent)
{
    if (sent && static_cast<T>(*sent) != held) {
        held = static_cast<T>(*sent);
    }
}

// Without the catalogue the rest is 0 seconds, so FreeTm becomes now and the free flights can be
// asked for at once.
std::int64_t EstateOrdersRestSeconds()
{
    return Game::Static != nullptr && Game::Static->EstateFlights != nullptr ? Game::Static->EstateFlights->OrdersTimeout : 0;
}

void PlayEstateOrderPurchaseSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
}

void SetEstateOrderBankRef(const char* ref)
{
    if (Game::User != nullptr && Game::User->Bank != nullptr) {
        Game::User->Bank->SetRef(ref);
    }
}

// Shows the loading indicator when the wait is longer than LOADER_DELAY; the returned wait releases it.
engine::Promise<void> ShowEstateOrderLoader()
{
    engine::Promise<void> wait;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(wait, UserEstateOrders::LOADER_DELAY);
    }
    return wait;
}

void ApplyEstateOrderAnswer(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

// Nothing before the event bus exists.
template <class E>
void RaiseEstateOrderEvent(E event)
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(std::move(event));
    }
}

} // namespace

UserEstateOrders::UserEstateOrders() = default;

UserEstateOrders::~UserEstateOrders() { _activeTimer.Dispose(); }

void UserEstateOrders::Update(const ServerEstateOrders* data)
{
    if (data == nullptr) {
        return;
    }
    TakeBoardValue(Stm, data->StartTime);
    TakeBoardValue(Score, data->Score);
    TakeBoardValue(ScoreNeed, data->ScoreNeed);
    TakeBoardValue(FlightsLeft, data->FlightsLeft);
    TakeBoardValue(FlightsTotal, data->FlightsTotal);
    TakeBoardValue(FreeTm, data->FreeTime);
    if (data->Reward && Reward != data->Reward) {
        Reward = *data->Reward;
    }
    // A section without an active slot does not empty the helicopter: ActiveSlot is reset in
    // ReleaseActive alone.
    if (data->ActiveSlot && ActiveSlot != data->ActiveSlot) {
        ActiveSlot = data->ActiveSlot;
    }
    // Tests the held slot, not the sent one, so a section with progress alone still reaches the
    // active order. EnsureActive comes first because Active may be null here.
    if (ActiveSlot) {
        EnsureActive();
        Active->Update(*data);
        StartActiveTimer();
    }
    if (data->Orders) {
        for (const auto& [slotId, record] : *data->Orders) {
            // The record goes to two places: the slot's order and the board's own offer in
            // BuyDatas, which is a separate object from the offer an order record makes for
            // itself.
            GetBySlotId(slotId)->Update(record);
            GetBuyDataBySlotId(slotId)->Update(&record);
        }
    }
    // Runs after all records are applied, so listeners see the whole new board, and an order
    // raises its event once per section however many of its values changed.
    for (const auto& [slotId, order] : All) {
        if (order->IsDirty()) {
            order->Fresh();
            // The active order's watchers (HUD, helicopter window) hear of it first.
            if (order == Active && Game::User != nullptr && Game::User->EstateOrders.get() == this) {
                RaiseEstateOrderEvent(UserEvents::EstateActiveOrderUpdated());
            }
            RaiseEstateOrderEvent(UserEvents::EstateOrderUpdated(order));
        }
    }
    // An order deleted by this check has already raised EstateOrdersUpdated inside RemoveOrder, so
    // it is not raised twice.
    if (!CheckActiveTimer()) {
        RaiseEstateOrderEvent(UserEvents::EstateOrdersUpdated());
    }
}

std::shared_ptr<UserEstateOrder> UserEstateOrders::GetBySlotId(int slotId)
{
    // An unknown slot gets a null entry first, and the reference lets the new order fill it in
    // place. An order asked for ahead of its record is therefore empty but not null.
    std::shared_ptr<UserEstateOrder>& order = All[slotId];
    if (order == nullptr) {
        order = std::make_shared<UserEstateOrder>(slotId);
    }
    return order;
}

std::shared_ptr<UserEstateBuyData> UserEstateOrders::GetBuyDataBySlotId(int slotId)
{
    std::shared_ptr<UserEstateBuyData>& offer = BuyDatas[slotId];
    if (offer == nullptr) {
        offer = std::make_shared<UserEstateBuyData>(slotId);
    }
    return offer;
}

// The offered order's values go into Active before RemoveData empties the slot; the other way
// round the helicopter would get an empty order. With FlightsLeft 1 the count drops to 0 here, yet
// the rest does not begin, since StartRestWhenNoFlights runs only when an order is ended or
// deleted.
void UserEstateOrders::ActivateOrder(const std::shared_ptr<UserEstateOrder>& userEstateOrder, const Callback& callback)
{
    if (userEstateOrder == nullptr) {
        return;
    }
    FlightsLeft = std::max(0, FlightsLeft - 1);
    ActiveSlot = userEstateOrder->SlotId();
    EnsureActive();
    Active->UpdateByUserOrder(*userEstateOrder);
    QueueEstateOrderCommand(std::make_shared<EstateOrdersActivationOperation>(userEstateOrder->SlotId()));
    userEstateOrder->RemoveData();
    if (callback) {
        callback();
    }
    RaiseEstateOrderEvent(UserEvents::EstateOrdersUpdated());
    RaiseEstateOrderEvent(UserEvents::EstateActiveOrderUpdated());
}

void UserEstateOrders::EndOrder(const Callback& callback)
{
    QueueEstateOrderCommand(std::make_shared<EstateOrdersEndOperation>());
    // Read before ReleaseSlot, which sets Active to null. With Score 40 and an order worth 25 it
    // becomes 65. Progress is not looked at here, so testing CanEndOrder is up to the caller.
    Score += Active != nullptr ? Active->ScoreReward() : 0;
    ReleaseSlot();
    if (callback) {
        callback();
    }
    RaiseEstateOrderEvent(UserEvents::EstateActiveOrderUpdated());
    RaiseEstateOrderEvent(UserEvents::EstateOrdersUpdated());
}

void UserEstateOrders::RemoveOrder(std::shared_ptr<UserEstateOrder> userEstateOrder, bool isActive,
    const Callback& callback, const Callback& beforeUpdateCallback)
{
    if (userEstateOrder == nullptr) {
        return;
    }
    // Slot 0 stands for the order in the helicopter, whose own SlotId is the slot it came from.
    QueueEstateOrderCommand(std::make_shared<EstateOrdersDeleteOperation>(isActive ? 0 : userEstateOrder->SlotId()));
    userEstateOrder->RemoveData();
    if (isActive) {
        // ReleaseActive rather than ReleaseSlot, because the rest is started below for both cases.
        ReleaseActive();
        RaiseEstateOrderEvent(UserEvents::EstateActiveOrderUpdated());
    } else {
        // Deleting an offered order costs a flight.
        FlightsLeft = std::max(0, FlightsLeft - 1);
    }
    // Must follow the decrement: deleting an offered order with one flight left brings the count
    // to 0 and starts the rest now.
    StartRestWhenNoFlights();
    if (beforeUpdateCallback) {
        beforeUpdateCallback();
    }
    if (callback) {
        callback();
    }
    RaiseEstateOrderEvent(UserEvents::EstateOrdersUpdated());
}

void UserEstateOrders::SpeedUpOrder(const std::shared_ptr<UserEstateOrder>& userEstateOrder, bool isAdv, const Callback& callback)
{
    if (userEstateOrder == nullptr) {
        return;
    }
    const std::optional<ItemCount> price = userEstateOrder->SpeedUpItemCount();
    if (isAdv) {
        ::AdvertisingController* adverts = Game::AdvertisingController();
        if (adverts == nullptr) {
            if (callback) {
                callback();
            }
            return;
        }
        std::weak_ptr<UserEstateOrders> weak = weak_from_this();
        // While the board lives, the callback runs on either outcome of the advert: through
        // SendSpeedUp when it was shown, through Catch when it failed. The order is held strongly,
        // so it stays valid for the whole advert.
        adverts->ShowAdPromise(userEstateOrder->AdvertId())
            .Then([weak, userEstateOrder, price, callback](const AdOptions& options) {
                if (const auto self = weak.lock()) {
                    self->SendSpeedUp(userEstateOrder, price, &options, callback);
                }
            })
            .Catch([callback](const std::exception_ptr&) {
                if (callback) {
                    callback();
                }
            });
        return;
    }
    // A failed check returns without the callback, unlike a missing or failed advert.
    if (Game::Checks != nullptr && !Game::Checks->EnoughItems(price ? &*price : nullptr, 1, 0, true, false)) {
        SetEstateOrderBankRef("diamonds_helicopter_cooldown");
        return;
    }
    PlayEstateOrderPurchaseSound();
    SendSpeedUp(userEstateOrder, price, nullptr, callback);
}

void UserEstateOrders::SendSpeedUp(const std::shared_ptr<UserEstateOrder>& order, const std::optional<ItemCount>& price,
    const AdOptions* adOptions, const Callback& callback)
{
    // The wait may have run out while the advert was showing; then nothing is paid or sent and
    // only the callback runs.
    if (order->TimeCanTake() != 0) {
        const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
        const std::shared_ptr<Item> paid = price && catalogue != nullptr ? catalogue->Get(price->ItemId) : nullptr;
        // Items are taken only without an advert, while the command below carries the price count
        // in both cases.
        if (adOptions == nullptr && paid != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->RemoveItems(*paid, price->Count, Areas::FARM, true);
        }
        order->Data().TimeToCanTake = GameTime::Now();
        QueueEstateOrderCommand(std::make_shared<EstateOrdersSpeedUpOperation>(order->SlotId(), price ? price->Count : 0, adOptions));
    }
    if (callback) {
        callback();
    }
}

void UserEstateOrders::GetReward(const Callback& callback)
{
    QueueEstateOrderCommand(std::make_shared<EstateOrdersRewardOperation>());
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> currency = catalogue != nullptr ? catalogue->EstateCurrency() : nullptr;
    // With Score 250 and ScoreNeed 100 the loop adds two currency and leaves 50. With a ScoreNeed
    // of 0 it would never end, hence the first test. The command above is queued once, whatever
    // the number of rounds.
    while (ScoreNeed > 0 && Score >= ScoreNeed) {
        Score -= ScoreNeed;
        if (currency != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(*currency, 1, Areas::FARM, true);
        }
    }
    if (callback) {
        callback();
    }
    RaiseEstateOrderEvent(UserEvents::EstateOrdersUpdated());
}

void UserEstateOrders::GetFreeOrders(const Callback& callback)
{
    QueryManager* queries = EstateOrderQueries();
    if (queries == nullptr) {
        GameLogger::warning("[UserEstateOrders] No request manager for the free flights");
        return;
    }
    // Resolved in Finally, so the loader goes away after a failed request too; the callback, by
    // contrast, runs only on success.
    engine::Promise<void> wait = ShowEstateOrderLoader();
    std::weak_ptr<UserEstateOrders> weak = weak_from_this();
    queries->RequestPromise(std::make_shared<EstateOrdersFreeOperation>(), true)
        .Then([weak, callback](const std::shared_ptr<BaseApiResponse>& answer) {
            // Has to come before the answer is applied: with the flag still set, a slot's new
            // order would have its sent take time replaced by now plus the pause.
            if (const auto self = weak.lock()) {
                self->SkipPauses();
            }
            ApplyEstateOrderAnswer(answer);
            if (callback) {
                callback();
            }
        })
        .Finally([wait] { Utils::ResolveOnce(wait); })
        .Catch([](const std::exception_ptr&) {});
}

// isAdv wins over isReal, and with neither flag crystals are spent. A failed or missing advert, a
// missing bank position and a lack of crystals all end without callBack.
void UserEstateOrders::BuyItem(
    const std::shared_ptr<UserEstateBuyData>& estateBuyData, bool isAdv, bool isReal, const AnswerCallback& callBack)
{
    if (estateBuyData == nullptr) {
        return;
    }
    const int money = estateBuyData->ItemPrice ? estateBuyData->ItemPrice->Count : 0;
    std::weak_ptr<UserEstateOrders> weak = weak_from_this();
    if (isAdv) {
        if (::AdvertisingController* adverts = Game::AdvertisingController()) {
            adverts->ShowAdPromise(estateBuyData->AdvertId)
                .Then([weak, estateBuyData, money, callBack](const AdOptions& options) {
                    if (const auto self = weak.lock()) {
                        self->SendBuy(estateBuyData, money, &options, callBack);
                    }
                })
                .Catch([](const std::exception_ptr&) {});
        }
        return;
    }
    if (isReal) {
        UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
        if (bank == nullptr || estateBuyData->BankItem == nullptr) {
            GameLogger::warning("[UserEstateOrders] The flights offer of slot " + std::to_string(estateBuyData->SlotId)
                + " has no bank position");
            return;
        }
        bank->SetRef("helicopter_buy");
        // The bank's callback only drops the pending pauses, so the orders that follow keep their
        // sent take times.
        bank->Buy(*estateBuyData->BankItem, [weak] {
            if (const auto self = weak.lock()) {
                self->SkipPauses();
            }
        });
        // The purchase's answer comes as an ordinary update, without a record of its own.
        if (EventController::Instance() == nullptr) {
            return;
        }
        // Fires on the next EstateOrdersUpdated, whatever raised it, and hands over null, so
        // callBack must not count on an answer here.
        EventController::AddListenerOnce(EventController::EventDelegate<UserEvents::EstateOrdersUpdated>(
            this, [callBack](const UserEvents::EstateOrdersUpdated&) {
                if (callBack) {
                    callBack(nullptr);
                }
            }));
        return;
    }
    if (Game::Checks != nullptr && !Game::Checks->EnoughMoney2(money, true)) {
        SetEstateOrderBankRef("diamonds_helicopter_buy");
        return;
    }
    PlayEstateOrderPurchaseSound();
    SendBuy(estateBuyData, money, nullptr, callBack);
}

// Last step of the advert and crystal purchases. If the board is gone when the answer comes, the
// answer is still applied and callBack still runs; only SkipPauses is left out.
void UserEstateOrders::SendBuy(const std::shared_ptr<UserEstateBuyData>& estateBuyData, int money,
    const AdOptions* adOptions, const AnswerCallback& callBack)
{
    QueryManager* queries = EstateOrderQueries();
    if (queries == nullptr) {
        GameLogger::warning("[UserEstateOrders] No request manager for the flights purchase");
        return;
    }
    engine::Promise<void> wait = ShowEstateOrderLoader();
    std::weak_ptr<UserEstateOrders> weak = weak_from_this();
    // Crystals are not taken here: the answer carries the new counts.
    queries->RequestPromise(std::make_shared<EstateOrdersBuyOperation>(estateBuyData->SlotId, money, adOptions), true)
        .Then([weak, callBack](const std::shared_ptr<BaseApiResponse>& answer) {
            if (const auto self = weak.lock()) {
                self->SkipPauses();
            }
            ApplyEstateOrderAnswer(answer);
            if (callBack) {
                callBack(answer);
            }
        })
        .Finally([wait] { Utils::ResolveOnce(wait); })
        .Catch([](const std::exception_ptr&) {});
}

// Stops at 0: with Stm 1000 it gives 50 at 950 and 0 from 1000 on.
std::int64_t UserEstateOrders::TimeToStart() const { return std::max<std::int64_t>(0, Stm - GameTime::Now()); }

std::int64_t UserEstateOrders::TimeToFree() const { return std::max<std::int64_t>(0, FreeTm - GameTime::Now()); }

// An order taken with the last flight keeps the board active until it is ended or deleted.
bool UserEstateOrders::IsActive() const { return FlightsLeft >= 1 || Active != nullptr; }

bool UserEstateOrders::CanEndOrder() const { return Active != nullptr && Active->CanEnd(); }

// Counts the score a finished active order would bring: with ScoreNeed 100, Score 80 and an order
// worth 30 the sum is 110 and a reward waits. GetReward pays from Score alone, so that order has
// to be ended first.
bool UserEstateOrders::CanGetReward() const
{
    const int activeScore = CanEndOrder() ? Active->ScoreReward() : 0;
    return ScoreNeed > 0 && Score + activeScore >= ScoreNeed;
}

bool UserEstateOrders::NeedAlarm() const
{
    return CanGetReward() || CanEndOrder() || (FlightsLeft < 1 && Active == nullptr && TimeToFree() < 1);
}

// When time runs out at progress 3 of 5 the order is deleted; at 5 of 5 it stays until EndOrder,
// however late that comes.
bool UserEstateOrders::CheckActiveTimer()
{
    if (_removeSended || Active == nullptr || Active->TimeToEnd() >= 1 || Active->CanEnd()) {
        return false;
    }
    _activeTimer.Dispose();
    // Guards against a second removal if the call below leads back here before it has finished.
    // Both lambdas run inside that call, so capturing this is enough.
    _removeSended = true;
    RemoveOrder(Active, true, [this] { _removeSended = false; }, [this] { _activeTimer.Dispose(); });
    return true;
}

// ActiveSlot must be set already, since the new order takes its slot number from it. Key 0 brings
// the order into Update's pass over All, and the assignment replaces whatever order last held that
// key.
void UserEstateOrders::EnsureActive()
{
    if (Active == nullptr) {
        Active = std::make_shared<UserEstateOrder>(ActiveSlot.value_or(0));
        All[0] = Active;
    }
}

void UserEstateOrders::ReleaseSlot()
{
    ReleaseActive();
    StartRestWhenNoFlights();
}

// The slot has to be looked up before ActiveSlot is reset. ActivateOrder left it empty, so its
// pause waits in the flag until a record brings a new order; if one has come meanwhile, the pause
// starts now.
void UserEstateOrders::ReleaseActive()
{
    if (ActiveSlot) {
        // Unlike GetBySlotId, find adds no order for a slot the board does not know.
        const auto slot = All.find(*ActiveSlot);
        if (slot != All.end()) {
            UserEstateOrderData& data = slot->second->Data();
            if (data.Id() < 1) {
                data.NeedUpdateTimeOnNewData = true;
            } else {
                data.OnInitializedAfterActive();
            }
        }
    }
    ActiveSlot.reset();
    Active = nullptr;
}

// Expects FlightsLeft to be settled already. At 5000 with a timeout of 3600, FreeTm becomes 8600.
void UserEstateOrders::StartRestWhenNoFlights()
{
    if (FlightsLeft == 0) {
        FreeTm = GameTime::Now() + EstateOrdersRestSeconds();
    }
}

// Runs on each Update with an active slot, so the previous ticker is disposed first; otherwise
// every section would add another one. The weak pointer keeps the ticker from prolonging the
// board's life.
void UserEstateOrders::StartActiveTimer()
{
    _activeTimer.Dispose();
    std::weak_ptr<UserEstateOrders> weak = weak_from_this();
    _activeTimer = Utils::ForEachSecond([weak] {
        if (const auto self = weak.lock()) {
            self->CheckActiveTimer();
        }
    });
}

// Drops only pauses still waiting for an order; one that has already started keeps its
// TimeToCanTake until a record changes it.
void UserEstateOrders::SkipPauses()
{
    for (const auto& [slotId, order] : All) {
        order->Data().NeedUpdateTimeOnNewData = false;
    }
}
