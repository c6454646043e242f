// The airship fair's commands against a scripted server: joining a window,
// sending the loaded airship (its goods, prizes and the threshold reward at
// once), the three ways to pay a speed-up, buying capacity, the final prize
// and the store clearing, each with its request keys.

#include "game/User/Airship/AirshipFixture.h"

#include "Static/Bank/UserBank.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/GameChecksWindows.h"
#include "User/PvP/UserPVPTime.h"
#include "User/UserData.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Checks the fair's commands from both ends: what changes in the player's items and room at the
// call, and what the scripted server then receives. A test sets up a room and a purse, calls
// UserAirship, looks at the local state before running a frame where the timing matters, and then
// lets Answered run the frames. SentCommand gives the last command received, so it has to be read
// after that wait and before another command goes out.
class UserAirshipCommandsTest : public test::AirshipFixture {
protected:
    // Both helpers dereference what the room returns, so a test must have joined a room with the
    // player and the order in it before calling them.
    static UserAirshipPlayer& Self() { return *Room().CurrentPlayer(); }
    static UserAirshipOrder& Order(int id) { return *Room().GetOrderById(id); }

    // Runs the frames until the one command reached the server and its answer came back.
    void Answered(const std::function<bool()>& done)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(RunUntil(done, "the fair command's answer"));
    }
};

// The answer is queued before the call, and the callback itself notes whether the room exists.
// Checking after the wait would not tell whether the room came before or after the callback.
TEST_F(UserAirshipCommandsTest, EnteringAWindowSendsItsIdAndAppliesTheRoomBeforeTheCallback)
{
    ServerSchedule record;
    record.Id = 4;
    const UserPVPTime window(record);
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, )"
                       R"("fair2": {"id": "r4", "data": {"plrs": 10, "users": {"1": {"info": {"uid": "u42"}}}}}}}})"});
    bool roomSeen = false;

    const engine::Promise<void> entered
        = Airship().Enter(window, [&roomSeen] { roomSeen = Game::User->Airship->Offer != nullptr; });
    Answered([&] { return !entered.IsPending(); });

    const Value sent = SentCommand();
    EXPECT_EQ(sent["action"], "fair2init");
    EXPECT_EQ(OwnKeys(sent), (Value{{"tid", 4}}));
    EXPECT_TRUE(entered.IsResolved());
    EXPECT_TRUE(roomSeen);
    EXPECT_EQ(Room().RoomId, "r4");
}

TEST_F(UserAirshipCommandsTest, ASendCrossingTheThresholdMovesTheItemsAndGivesTheRewardOnce)
{
    JoinRoom(2);
    Self().ThresholdCurProgress = 90;
    Self().ThresholdMaxProgress = 100;
    Self().ThresholdReward = ItemCount(CRYSTALS, 5);
    Order(1).LoadedItem.Count = 3;
    Order(2).LoadedItem.Count = 4;
    std::vector<ItemCount> rewards;
    // The prizes have to be collected before Send, which empties the loads they are computed from.
    // Without an airship skin the boosted value equals the base one.
    for (const auto& [base, boosted] : Room().GetLoadingPrizeWithBonus()) {
        rewards.push_back(boosted);
    }
    std::optional<ItemCount> thresholdReward;

    const engine::Promise<void> sent = Airship().Send(&rewards, thresholdReward);
    // No frame has run since the call, so the checks down to the loading capacity see what Send
    // does by itself, without an answer. The flag stays up until the promise settles.
    EXPECT_TRUE(Airship().WaitingForMultyQuery);
    EXPECT_EQ(Count(WHEAT), 3);
    EXPECT_EQ(Count(EGG), 0);
    // Three wheat at 5 coins and four eggs at 2 make 23. The eggs alone give experience, 4 in
    // total.
    EXPECT_EQ(Count(COINS), 3 * 5 + 4 * 2);
    EXPECT_EQ(Count(EXP), 4);
    EXPECT_EQ(Count(CRYSTALS), 25) << "the threshold reward";
    ASSERT_TRUE(thresholdReward.has_value());
    EXPECT_EQ(*thresholdReward, ItemCount(CRYSTALS, 5));
    // Reaching the target pays the reward and subtracts the target instead of resetting to zero:
    // 90 + 9 + 16 = 115, less 100 leaves 15.
    EXPECT_EQ(Self().ThresholdCurProgress, 90 + 3 * 3 + 4 * 4 - 100) << "90 + 25 carries 15 over";
    EXPECT_EQ(Room().LoadingCapacity(), 0);

    Answered([&] { return !sent.IsPending(); });
    EXPECT_FALSE(Airship().WaitingForMultyQuery);
    const Value command = SentCommand();
    EXPECT_EQ(command["action"], "fair2goodssend");
    EXPECT_EQ(OwnKeys(command), Value::parse(R"({"goods": [{"id": 1, "cnt": 3}, {"id": 2, "cnt": 4}]})"));
}

TEST_F(UserAirshipCommandsTest, ASendWithNothingLoadedStillGoesWithAnEmptyList)
{
    JoinRoom(2);
    Self().ThresholdMaxProgress = 100;
    Self().ThresholdReward = ItemCount(CRYSTALS, 5);
    // The out parameter starts with a value on purpose: Send must empty it when no reward is due,
    // so a caller cannot show a stale one. A null prize list is accepted too.
    std::optional<ItemCount> thresholdReward = ItemCount(COINS, 1);

    const engine::Promise<void> sent = Airship().Send(nullptr, thresholdReward);
    EXPECT_TRUE(Airship().WaitingForMultyQuery);
    EXPECT_FALSE(thresholdReward.has_value()) << "the target is not reached";
    Answered([&] { return !sent.IsPending(); });
    EXPECT_EQ(OwnKeys(SentCommand()), Value::parse(R"({"goods": []})"));
    EXPECT_EQ(Count(WHEAT), 6);
    EXPECT_EQ(Count(CRYSTALS), 20);
}

TEST_F(UserAirshipCommandsTest, ASpeedUpIsPaidOneWayAndSendsExactlyThatKey)
{
    struct Case {
        const char* Name;
        bool ByTicket;
        int Tickets;
        std::int64_t ReturnsAt;
        Value Keys;
        int CrystalsLeft;
        int TicketsLeft;
    };
    // Half of a 3600 s flight costs half of 6 crystals, so 20 falls to 17. An airship whose time
    // has passed costs nothing and sends "tp" in place of a price. A ticket leaves the crystals
    // alone and takes one of the two tickets.
    const std::vector<Case> cases = {
        {"half a flight for crystals", false, 0, NOW + FLIGHT / 2, {{"c", 3}}, 17, 0},
        {"an airship that is back, for nothing", false, 0, NOW - 1, {{"tp", 1}}, 20, 0},
        {"a ticket", true, 2, NOW + FLIGHT, {{"ticket", 1}}, 20, 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        const std::size_t before = _server.Count();
        // The purse is refilled for each case, since the first one spends crystals. Tickets are
        // set separately because the shared counts have no entry for them.
        Game::User->Items->Update(&_counts, 1);
        std::map<int, int> tickets{{TICKET, item.Tickets}};
        Game::User->Items->Update(&tickets, 1);
        JoinRoom(2);
        Self().AirshipTimeEnd = item.ReturnsAt;

        Airship().SpeedUpAirship(item.ByTicket);
        EXPECT_EQ(Self().AirshipTimeEnd, 0) << "back at once";
        EXPECT_EQ(Count(CRYSTALS), item.CrystalsLeft);
        EXPECT_EQ(Count(TICKET), item.TicketsLeft);
        // The server's count grows over the loop, so the wait compares it with the value taken at
        // the start of this case.
        Answered([&] { return _server.Count() == before + 1; });
        const Value sent = SentCommand();
        EXPECT_EQ(sent["action"], "fair2speedup");
        EXPECT_EQ(OwnKeys(sent), item.Keys);
    }
}

TEST_F(UserAirshipCommandsTest, ASpeedUpThePlayerCannotPayChangesAndSendsNothing)
{
    // A full flight costs 6 crystals. The ticket attempt comes first with no ticket held, and the
    // crystal attempt follows with 5, one short.
    JoinRoom(2);
    Self().AirshipTimeEnd = NOW + FLIGHT;
    Airship().SpeedUpAirship(true);
    EXPECT_TRUE(_windows->Banks.empty()) << "a missing ticket opens no bank";

    std::map<int, int> poor{{CRYSTALS, 5}};
    Game::User->Items->Update(&poor, 1);
    Airship().SpeedUpAirship(false);
    EXPECT_EQ(_windows->Banks.size(), 1u) << "short of crystals, the bank opens";
    EXPECT_EQ(Game::User->Bank->curRef, UserAirship::BANK_REF);

    // Frames have to run before the server is checked, or a request still waiting to go out would
    // be missed.
    Settle();
    EXPECT_TRUE(_server.Requests().empty());
    EXPECT_EQ(Self().AirshipTimeEnd, NOW + FLIGHT);
    EXPECT_EQ(Count(CRYSTALS), 5);
}

TEST_F(UserAirshipCommandsTest, BuyingCapacityTakesTheNextOneAndSendsTheSlotsAboveTheStart)
{
    // The key "k" counts from the starting capacity of 10 and not from the current 12, so taking
    // 14 sends 4. Once taken, the next capacity is used up until a record brings another.
    ApplyRoom(R"({"id": "r1", "c": 12, "nc": 14})");
    Airship().IncreaseCapacity();
    EXPECT_EQ(Room().AirshipCapacity, 14);
    EXPECT_FALSE(Room().HasNextCapacity());
    EXPECT_EQ(Count(CRYSTALS), 20) << "the window checked the price; nothing is taken here";
    Answered([&] { return !_server.Requests().empty(); });
    const Value sent = SentCommand();
    EXPECT_EQ(sent["action"], "fair2addcpct");
    EXPECT_EQ(OwnKeys(sent), (Value{{"k", 4}}));
}

TEST_F(UserAirshipCommandsTest, ThePrizeResolvesWithTheDropAndTheStoreClearSendsItsType)
{
    // The prize is read from the drop filed under the command's own action name, here ten of item
    // 2, the crystals.
    _server.Push({200, R"({"drop": [{"action": "fair2rwrd", "drop": [{"id": 2, "cnt": 10}]}]})"});
    bool called = false;
    const engine::Promise<std::vector<ItemCount>> prize = Airship().GetPrize([&called] { called = true; });
    Answered([&] { return !prize.IsPending(); });
    EXPECT_EQ(OwnKeys(SentCommand()), Value::object());
    EXPECT_EQ(SentCommand()["action"], "fair2rwrd");
    ASSERT_TRUE(prize.IsResolved());
    EXPECT_EQ(prize.Result(), std::vector<ItemCount>{ItemCount(CRYSTALS, 10)});
    EXPECT_TRUE(called);

    const engine::Promise<void> cleared = Airship().ClearStoreAfterPrize(nullptr, 2, nullptr);
    Answered([&] { return !cleared.IsPending(); });
    EXPECT_EQ(SentCommand()["action"], "fair2clrstore");
    EXPECT_EQ(OwnKeys(SentCommand()), (Value{{"clear_type", 2}}));
}

// A refused command neither rejects its promise nor calls back, so code waiting on either gets no
// signal that the command was not sent. The queue is unlocked at the end so that the lock does not
// outlast the test.
TEST_F(UserAirshipCommandsTest, ACommandTheRequestLayerRefusesLeavesItsResultPendingAndItsCallbackUncalled)
{
    Manager().LockNewRequestsQueue();
    int called = 0;
    ServerSchedule record;
    record.Id = 1;
    const engine::Promise<void> entered = Airship().Enter(UserPVPTime(record), [&called] { ++called; });
    const engine::Promise<std::vector<ItemCount>> prize = Airship().GetPrize([&called] { ++called; });
    const engine::Promise<void> cleared = Airship().ClearStoreAfterPrize(nullptr, 1, [&called] { ++called; });
    Settle();

    EXPECT_TRUE(entered.IsPending());
    EXPECT_TRUE(prize.IsPending());
    EXPECT_TRUE(cleared.IsPending());
    EXPECT_EQ(called, 0);
    EXPECT_EQ(_server.Count(), 0u);
    Manager().UnlockNewRequestsQueue();
}

} // namespace
