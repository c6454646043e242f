// The estate order board: how a section's slot records and active order land,
// the slot's pause after its order, the rest after the last flight, the score
// exchange, the timed-out active order and the alarm.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/EstateOrders/UserEstateJSONInItemOrder.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrderActiveData.h"
#include "User/EstateOrders/UserEstateOrderData.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/GameChecks.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using State = UserEstateOrder::EstateOrderState;

// The tests play the server by applying JSON sections to the player's board, then read three
// records of the outcome: the board's own state, the commands queued for sending, and the slots
// named in update events. Time comes from a clock the fixture owns.
class UserEstateOrdersTest : public QueryManagerFixture {
protected:
    // The JSON sections write this moment out as 1700000000 and count their start and end times
    // from it, so a new value here means changing those literals too.
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int CURRENCY = 50;
    // The pause and the rest repeat "pause" and "free_tm" of the catalogue loaded in the
    // constructor, as CURRENCY repeats the id of estate_money.
    static constexpr std::int64_t SLOT_1_PAUSE = 600;
    static constexpr std::int64_t REST = 3600;

    UserEstateOrdersTest()
    {
        // The controller has to exist before the listener at the end of this constructor is added.
        EventController::Create();
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "20": {"id": 20, "#id": "Egg"},
                "50": {"id": 50, "#id": "estate_money"}}})"},
            {"estate_task_slots.json", R"({"1": {"id": 1, "#id": "slot_1", "pause": 600}})"},
            {"estate_flights.json", R"({"count": 3, "free_tm": 3600, "score_need": 100})"}}));
        Game::User->Init();
        Game::Checks = std::make_shared<GameChecks>(Windows);
        // The request is turned into text at the moment it is queued, so the tests see what it
        // held then and not what the operation may hold later.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(engine::json::ToText(operation->RequestObject()->Write()));
        });
        // The fixture's address serves as the listener's owner, and the destructor uses that same
        // address to take the listener out.
        EventController::AddListener(EventController::EventDelegate<UserEvents::EstateOrderUpdated>(
            this, [this](const UserEvents::EstateOrderUpdated& e) { Changed.push_back(e.Order->SlotId()); }));
    }

    ~UserEstateOrdersTest() override
    {
        // The removal passes a null callback because the owner identifies the entry. Listener and
        // subscription both write into vectors of this fixture, so they are detached before those
        // members are destroyed.
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateOrderUpdated>(this, nullptr));
        _queued.Dispose();
        Game::Checks.reset();
        Game::Static.reset();
    }

    static UserEstateOrders& Board() { return *Game::User->EstateOrders; }

    // A failed ASSERT leaves only this helper: the board is not updated, but the calling test
    // carries on with the old state.
    static void Apply(const std::string& section)
    {
        auto record = engine::json::FromText<ServerEstateOrders>(section);
        ASSERT_TRUE(record.has_value()) << section;
        Board().Update(&*record);
    }

    // Slot 1 offers order 11 (3 eggs within 10 minutes, for 40 score), ready now; one flight is left.
    static void OfferSlot1()
    {
        Apply(R"({"flights_left": 1, "flights_total": 3, "score_need": 100, "data": {"1": {"type": 11, "score": 40,
            "cnt": 3, "time": 600, "stm": 1700000000, "advert_id": 7, "speed_up": {"id": 2, "cnt": 3},
            "data": {"type": "use_item", "item": [20]}}}})");
    }

    // Whether a queued command is the action, with "slot" written or not.
    bool QueuedIs(std::size_t index, const std::string& action, std::optional<int> slot) const
    {
        // A missing command makes the check fail with false instead of reading past the end of the
        // vector.
        if (index >= Queued.size()) {
            return false;
        }
        const std::string& text = Queued[index];
        // The closing quote belongs to the pattern, so a longer action name that merely begins
        // with the wanted one does not match.
        const bool named = text.find(R"("action":")" + action + "\"") != std::string::npos;
        // An empty slot demands that the key is absent altogether. That is how a command for the
        // active order differs from one for an order offered in a slot.
        const bool slotted = slot ? text.find("\"slot\":" + std::to_string(*slot)) != std::string::npos
                                  : text.find("\"slot\"") == std::string::npos;
        return named && slotted;
    }

    // The new time and SetDirty go together, as in the constructor, so that GameTime asks the
    // clock again.
    void SetNow(std::int64_t now)
    {
        _now = now;
        GameTime::SetDirty();
    }

    // Shared with GameChecks, which lets a test see the banks that were opened during a purchase.
    std::shared_ptr<test::RecordingBankWindows> Windows = std::make_shared<test::RecordingBankWindows>();
    std::vector<std::string> Queued;
    std::vector<int> Changed;

private:
    std::int64_t _now = NOW;
    engine::Disposable _queued;
};

TEST_F(UserEstateOrdersTest, ASlotRecordWithDataSetsTheOrderAndWithoutDataOnlyItsWaitPriceAndAdvert)
{
    OfferSlot1();
    const auto order = Board().GetBySlotId(1);
    EXPECT_EQ(order->Id(), 11);
    EXPECT_EQ(order->ScoreReward(), 40);
    EXPECT_EQ(order->NeedCompleteCnt(), 3);
    EXPECT_EQ(order->State(), State::Normal);
    EXPECT_TRUE(order->HaveAd());
    EXPECT_EQ(order->OrderType(), "use_item");
    // One event per applied record, however many of the slot's fields changed with it.
    EXPECT_EQ(Changed, std::vector<int>{1});

    Changed.clear();
    // The start time lies 100 seconds ahead, so the slot falls back to CoolDown with 100 seconds
    // to wait, although the order in it is still number 11.
    Apply(R"({"data": {"1": {"type": 12, "score": 90, "cnt": 9, "stm": 1700000100, "advert_id": 0}}})");
    EXPECT_EQ(order->Id(), 11) << "id, score and count come only with a task";
    EXPECT_EQ(order->ScoreReward(), 40);
    EXPECT_EQ(order->NeedCompleteCnt(), 3);
    EXPECT_EQ(order->State(), State::CoolDown);
    EXPECT_EQ(order->TimeCanTake(), 100);
    EXPECT_FALSE(order->HaveAd());
    EXPECT_EQ(Changed, std::vector<int>{1});

    Changed.clear();
    // Start time and price repeat what the slot already holds, so no event may go out.
    Apply(R"({"data": {"1": {"stm": 1700000100, "speed_up": {"id": 2, "cnt": 3}}}})");
    EXPECT_TRUE(Changed.empty()) << "nothing changed";

    Apply(R"({"data": {"1": {"data": {"type": "use_item", "item": [20]}}}})");
    EXPECT_EQ(Changed, std::vector<int>{1}) << "a task always counts as a change";
    // A slot the server has not mentioned still yields an object whose state is NoOrder, so
    // callers need no null check for it.
    EXPECT_EQ(Board().GetBySlotId(2)->State(), State::NoOrder);
}

TEST_F(UserEstateOrdersTest, AnActiveSlotPutsTheActiveOrderUnderKeyZero)
{
    Apply(R"({"active_slot": 2, "order_type": 21, "order_cnt": 5, "order_score": 30, "order_prg": 1,
        "order_etm": 1700000500, "order_data": {"type": "use_item", "item": [20]}})");
    const auto active = Board().ActiveOrder();
    ASSERT_NE(active, nullptr);
    // Key 0 is only the place where the board keeps the active order; the order itself still
    // remembers slot 2, the one it came from.
    EXPECT_EQ(Board().GetBySlotId(0), active);
    EXPECT_EQ(active->SlotId(), 2);
    EXPECT_EQ(active->State(), State::Active);
    EXPECT_EQ(active->Progress(), 1);
    EXPECT_EQ(active->TimeToEnd(), 500);
    EXPECT_FALSE(active->CanEnd());
    EXPECT_FALSE(active->HaveAd());
    EXPECT_EQ(active->AdvertId(), 0);
    EXPECT_TRUE(active->IsItemNeed(nullptr, Game::Static->Items->Get(20).get()));

    // A section without "active_slot" or "order_data" leaves the active order in place and updates
    // just the progress: 5 of 5 makes it ready to end.
    Apply(R"({"order_prg": 5})");
    EXPECT_TRUE(Board().CanEndOrder()) << "progress arrives without the task";
}

// Watchers of the active order (the HUD's indicator, the helicopter window)
// hear of a change of it before its own update goes out; other orders' changes
// do not reach them.
TEST_F(UserEstateOrdersTest, AChangeOfTheActiveOrderTellsItsWatchersFirstAndASlotOrdersChangeDoesNot)
{
    // The vector's address is the owner of both listeners, which keeps them apart from the
    // fixture's own. They are removed at the end of the test because the lambdas refer to this
    // local.
    std::vector<std::string> heard;
    EventController::AddListener(EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(
        &heard, [&heard](const UserEvents::EstateActiveOrderUpdated&) { heard.emplace_back("active"); }));
    EventController::AddListener(EventController::EventDelegate<UserEvents::EstateOrderUpdated>(
        &heard, [&heard](const UserEvents::EstateOrderUpdated& e) { heard.push_back("order " + std::to_string(e.Order->SlotId())); }));
    Apply(R"({"active_slot": 2, "order_type": 21, "order_cnt": 5, "order_score": 30, "order_prg": 1,
        "order_etm": 1700000500, "order_data": {"type": "use_item", "item": [20]}})");
    EXPECT_EQ(heard, (std::vector<std::string>{"active", "order 2"}));

    heard.clear();
    Apply(R"({"order_prg": 3})");
    EXPECT_EQ(heard, (std::vector<std::string>{"active", "order 2"})) << "progress from the server";

    heard.clear();
    // Slot 1 changes while the order from slot 2 is still active, so the missing "active" entry
    // shows that the event depends on which order changed and not on whether one is active.
    OfferSlot1();
    EXPECT_EQ(heard, std::vector<std::string>{"order 1"});
    EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(&heard, nullptr));
    EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateOrderUpdated>(&heard, nullptr));
}

TEST_F(UserEstateOrdersTest, TakingAndEndingAnOrderStartsTheSlotsPauseWhenItsNextOrderArrives)
{
    OfferSlot1();
    const auto offered = Board().GetBySlotId(1);
    // All that follows happens before a server answer: the flight is spent, the slot is emptied,
    // and a separate active order takes over the id and the task. Its end is set from the offer's
    // "time", which gives 600 seconds from now.
    Board().ActivateOrder(offered);
    EXPECT_TRUE(QueuedIs(0, "estate_order_activation", 1));
    EXPECT_EQ(Board().FlightsLeft, 0);
    EXPECT_EQ(offered->State(), State::NoOrder);
    const auto active = Board().ActiveOrder();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Id(), 11);
    EXPECT_EQ(active->TimeToEnd(), 600);
    EXPECT_EQ(active->Progress(), 0);
    EXPECT_EQ(typeid(*active->OrderData()), typeid(UserEstateJSONInItemOrder)) << "the task is copied";

    // Progress 3 meets the required count of 3, so the order can be ended and its 40 score booked.
    Apply(R"({"order_prg": 3})");
    Board().EndOrder();
    EXPECT_TRUE(QueuedIs(1, "estate_order_end", std::nullopt));
    EXPECT_EQ(Board().Score, 40);
    EXPECT_EQ(Board().ActiveOrder(), nullptr);
    EXPECT_EQ(Board().FreeTm, NOW + REST) << "the last flight was used";
    // The slot is empty now, so there is no order whose waiting time could be set. The flag
    // carries the pause over to the next record that brings a task.
    EXPECT_TRUE(offered->Data().NeedUpdateTimeOnNewData);

    // Ten seconds pass so that the two possible starting points differ: counted from the end of
    // the old order the wait would be 590, counted from the arrival it is 600. The record's own
    // start time is already past and would mean no wait at all.
    SetNow(NOW + 10);
    Apply(R"({"data": {"1": {"type": 13, "stm": 1700000000, "data": {"type": "car_order"}}}})");
    EXPECT_EQ(offered->State(), State::CoolDown);
    EXPECT_EQ(offered->TimeCanTake(), SLOT_1_PAUSE) << "the pause starts when the order arrives";
    EXPECT_FALSE(offered->Data().NeedUpdateTimeOnNewData);
}

TEST_F(UserEstateOrdersTest, AnOrderAlreadyWaitingInTheSlotStartsItsPauseAtOnce)
{
    // The active order came from slot 1, and the same section already puts order 12 there with a
    // start time of now. Ending the active order can therefore set the 600 second pause directly,
    // without the flag.
    Apply(R"({"flights_left": 2, "active_slot": 1, "order_type": 21, "order_cnt": 1, "order_prg": 1,
        "order_etm": 1700000500, "order_data": {"type": "car_order"},
        "data": {"1": {"type": 12, "stm": 1700000000, "data": {"type": "car_order"}}}})");
    Board().EndOrder();
    EXPECT_EQ(Board().GetBySlotId(1)->TimeCanTake(), SLOT_1_PAUSE);
    EXPECT_EQ(Board().FreeTm, 0) << "flights are left";
}

TEST_F(UserEstateOrdersTest, DeletingTheLastFlightsOfferedOrderStartsTheRestButDeletingTheActiveOneCostsNoFlight)
{
    // This offer comes with a single flight, so deleting it brings the count to 0 and sets FreeTm
    // to now plus 3600.
    OfferSlot1();
    Board().RemoveOrder(Board().GetBySlotId(1), false);
    EXPECT_TRUE(QueuedIs(0, "estate_order_delete", 1));
    EXPECT_EQ(Board().FlightsLeft, 0);
    EXPECT_EQ(Board().FreeTm, NOW + REST);
    EXPECT_FALSE(Board().IsActive());

    // The flight of an active order was spent when it was taken, so the count stays at 2 when it
    // is deleted.
    Apply(R"({"flights_left": 2, "active_slot": 2, "order_type": 21, "order_cnt": 5, "order_etm": 1700000500,
        "order_data": {"type": "car_order"}})");
    Board().RemoveOrder(Board().ActiveOrder(), true);
    EXPECT_TRUE(QueuedIs(1, "estate_order_delete", std::nullopt));
    EXPECT_EQ(Board().FlightsLeft, 2);
    EXPECT_EQ(Board().ActiveOrder(), nullptr);
}

TEST_F(UserEstateOrdersTest, AWaitIsEndedForItsCrystalsOnlyWhenTheyAreHeldAndOnlyWhileItRuns)
{
    // The wait runs for 300 seconds and has a price of 3 of item 2.
    Apply(R"({"data": {"1": {"type": 11, "stm": 1700000300, "speed_up": {"id": 2, "cnt": 3},
        "data": {"type": "car_order"}}}})");
    const auto order = Board().GetBySlotId(1);
    int called = 0;
    Game::User->Items->AddItems(*Game::Static->Items->Get(2), 2, 1);
    // A refused purchase must leave no trace on the order: no command, no callback, the wait
    // unchanged. What it does leave is the bank, opened with its reference set.
    Board().SpeedUpOrder(order, false, [&called] { ++called; });
    EXPECT_TRUE(Queued.empty());
    EXPECT_EQ(called, 0);
    EXPECT_EQ(order->State(), State::CoolDown);
    EXPECT_EQ(Game::User->Bank->curRef, "diamonds_helicopter_cooldown");
    EXPECT_FALSE(Windows->Banks.empty()) << "the bank opens on the shortfall";

    Game::User->Items->AddItems(*Game::Static->Items->Get(2), 2, 1);
    Board().SpeedUpOrder(order, false, [&called] { ++called; });
    // Stops the test here if nothing was queued, because the lines below index the first command.
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_TRUE(QueuedIs(0, "estate_order_speedup", 1));
    EXPECT_NE(Queued[0].find(R"("c":3)"), std::string::npos);
    EXPECT_EQ(Game::User->Items->GetCount(2, false, 1), 1);
    EXPECT_EQ(order->State(), State::Normal);
    EXPECT_EQ(called, 1);

    Game::User->Items->AddItems(*Game::Static->Items->Get(2), 3, 1);
    // The wait is already over, so the caller's aim is reached without paying and its callback
    // runs as after a purchase.
    Board().SpeedUpOrder(order, false, [&called] { ++called; });
    EXPECT_EQ(Queued.size(), 1u) << "no wait left: nothing is sent";
    EXPECT_EQ(Game::User->Items->GetCount(2, false, 1), 4) << "nor paid";
    EXPECT_EQ(called, 2) << "the callback still runs";
}

TEST_F(UserEstateOrdersTest, ScoreIsExchangedForOneCurrencyPerFullNeed)
{
    // 250 holds two full needs of 100, so two pieces of currency are given and the remaining 50
    // stays as score.
    Apply(R"({"score": 250, "score_need": 100})");
    Board().GetReward();
    EXPECT_TRUE(QueuedIs(0, "estate_order_reward", std::nullopt));
    EXPECT_EQ(Board().Score, 50);
    EXPECT_EQ(Game::User->Items->GetCount(CURRENCY, false, 1), 2);

    // With a need of 0 there is no number of full needs to work out, so score and currency both
    // stay as they are.
    Apply(R"({"score": 250, "score_need": 0})");
    Board().GetReward();
    EXPECT_EQ(Board().Score, 250);
    EXPECT_EQ(Game::User->Items->GetCount(CURRENCY, false, 1), 2);
}

TEST_F(UserEstateOrdersTest, AnActiveOrderPastItsEndShortOfItsCountIsDeletedOnce)
{
    // The order stands at 4 of 5 and ends ten seconds from now, so applying it must not queue a
    // deletion yet.
    Apply(R"({"flights_left": 1, "active_slot": 2, "order_type": 21, "order_cnt": 5, "order_prg": 4,
        "order_etm": 1700000010, "order_data": {"type": "car_order"}})");
    EXPECT_TRUE(Queued.empty());
    SetNow(NOW + 20);
    // Both the running frames and the direct calls get a chance to notice the timeout. The first
    // one that does removes the order, and the rest must find nothing to delete, so one command
    // remains.
    Frames(3, 1.0f);
    for (int i = 0; i < 3; ++i) {
        Board().CheckActiveTimer();
    }
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_TRUE(QueuedIs(0, "estate_order_delete", std::nullopt));
    EXPECT_EQ(Board().ActiveOrder(), nullptr);

    // The end time is already ten seconds in the past when this record lands, but 5 of 5 is
    // reached, so the deadline no longer counts against it.
    Apply(R"({"active_slot": 2, "order_type": 22, "order_cnt": 5, "order_prg": 5, "order_etm": 1700000010,
        "order_data": {"type": "car_order"}})");
    EXPECT_NE(Board().ActiveOrder(), nullptr) << "an order that reached its count waits to be completed";
    EXPECT_EQ(Queued.size(), 1u);
}

TEST_F(UserEstateOrdersTest, TheRewardAndTheAlarmCountTheActiveOrderOnlyOnceItCanEnd)
{
    struct Case {
        int Progress;
        int FlightsLeft;
        std::int64_t FreeTm;
        bool CanGetReward;
        bool NeedAlarm;
    };
    // The stored score of 90 is short of 100. With 5 of 5 the active order's 20 are added, giving
    // 110 and a reward; with 4 of 5 they are left out. In the last row no flight is left, yet the
    // alarm stays silent because an order is still under way.
    for (const Case& c : std::vector<Case>{
             {5, 1, 0, true, true},
             {4, 1, 0, false, false},
             {4, 0, 0, false, false},
         }) {
        Apply(R"({"score": 90, "score_need": 100, "active_slot": 1, "order_type": 21, "order_cnt": 5,
            "order_score": 20, "order_etm": 1700009999, "order_data": {"type": "car_order"}, "order_prg": )"
            + std::to_string(c.Progress) + R"(, "flights_left": )" + std::to_string(c.FlightsLeft) + "}");
        EXPECT_EQ(Board().CanGetReward(), c.CanGetReward) << c.Progress;
        EXPECT_EQ(Board().NeedAlarm(), c.NeedAlarm) << c.Progress << " with " << c.FlightsLeft << " flights";
    }

    // Removing the order leaves a score of 90, still below the need, so the alarm now depends on
    // the flights and the rest alone.
    Board().RemoveOrder(Board().ActiveOrder(), true);
    Board().FlightsLeft = 0;
    Board().FreeTm = NOW + 5;
    EXPECT_FALSE(Board().NeedAlarm()) << "the rest is not over";
    // The rest counts as over at the very second it ends, not one second later.
    Board().FreeTm = NOW;
    EXPECT_TRUE(Board().NeedAlarm()) << "no flight, no order, the rest over";
    // A plain comparison would find 0 enough for a need of 0, so the zero need has to be ruled out
    // separately.
    Board().ScoreNeed = 0;
    Board().Score = 0;
    EXPECT_FALSE(Board().CanGetReward()) << "no exchange before the server names its need";
}

} // namespace
