// The PvP airship contest: its time windows, the room named by the player
// record and filled by the global data, orders and cargo, places, prices, and
// what the speed-up and the other commands send.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpOffer.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/PvP/UserPVPTime.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t NOW = 1'700'000'000;
constexpr int CRYSTALS = 2;
// Matches the id of "ticket_fair" in the catalogue loaded by the fixture.
constexpr int TICKET = 30;

class UserPVPTest : public QueryManagerFixture {
protected:
    UserPVPTest()
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "20": {"id": 20, "#id": "Egg"}, "21": {"id": 21, "#id": "Milk"}, "30": {"id": 30, "#id": "ticket_fair"}}})"}}));
        auto settings = std::make_shared<PVPOfferFair>();
        // Capacity starts at 10 and grows in steps of 5. A step costs 4 crystals plus 3 for each
        // step already bought, and speeding up a full flight of 3600 seconds costs 10.
        settings->CapacityDefault = 10;
        settings->CapacityBuyCount = 5;
        settings->BuyMoney2 = 4;
        settings->IncPrice = 3;
        settings->AirshipDeliveryTime = 3600;
        settings->ForceMoney2 = 10;
        // Built from BuyMoney2, so that has to be set first.
        settings->CapacityBuyPrice = ItemCount(CRYSTALS, settings->BuyMoney2);
        Game::Static->PVPOffer = settings;
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
        // 5 crystals pay for speeding up the last 600 seconds of a flight, at 2, but not a whole
        // flight, at 10; the speed-up tests rely on both.
        std::map<int, int> counts{{CRYSTALS, 5}};
        Game::User->Items->Update(&counts, 1);
        Game::Checks = std::make_shared<GameChecks>();
        // Device clock and server time are both held at NOW, so the time left does not shrink
        // while frames run and exact values can be compared.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::UpdateFromServer(NOW);
        _server.SetDefault({200, R"({"responses": [{}]})"});
        // Subscribed after Init, when the contest exists, so Updates counts only what the test
        // itself causes.
        _updates = Contest().Updated.Subscribe([this] { ++Updates; });
    }

    ~UserPVPTest() override
    {
        // The handler captures this fixture, so it is disposed before anything it could reach goes
        // away.
        _updates.Dispose();
        // The clock override is static and would otherwise carry over into later tests.
        GameTime::SetDeviceClock(nullptr);
        Game::Checks.reset();
        Game::AllUsers.reset();
        Game::Static.reset();
    }

    static UserPVP& Contest() { return *Game::User->PVP; }
    static UserPVPOffer& Room() { return *Contest().Offer; }

    // Contest().Update takes the player record, the global data and the time windows as three
    // separate pointers. Local, Global and Times each fill one and pass null for the others, so a
    // test can deliver each source on its own and in the order it wants.
    static void Local(const std::string& record)
    {
        const auto local = engine::json::FromText<ServerPvpLocalOffer>(record);
        ASSERT_TRUE(local.has_value()) << record;
        Contest().Update(&*local, nullptr, nullptr);
    }

    static void Global(const std::string& record)
    {
        const auto global = engine::json::FromText<ServerPvpOffer>(record);
        ASSERT_TRUE(global.has_value()) << record;
        Contest().Update(nullptr, &*global, nullptr);
    }

    static void Times(const std::string& records)
    {
        const auto times = engine::json::FromText<std::vector<ServerSchedule>>(records);
        ASSERT_TRUE(times.has_value()) << records;
        Contest().Update(nullptr, nullptr, &*times);
    }

    // Start and end are offsets from NOW in seconds: Time(3, 60, 600) opens in a minute and closes
    // ten minutes from now.
    static std::string Time(int id, std::int64_t start, std::int64_t end)
    {
        return R"({"id": )" + std::to_string(id) + R"(, "stime": )" + std::to_string(NOW + start) + R"(, "etime": )"
            + std::to_string(NOW + end) + R"(, "type": 1})";
    }

    // Room "r1" with orders 1 (egg, 5 points) and 2 (milk, 3 points), the player (id 1) and "p2" (id 2).
    static void EnterRoom(const std::string& players = R"([{"id": 1, "scr": 10, "info": {"uid": "u42"}},
            {"id": 2, "scr": 15, "info": {"uid": "p2"}}])")
    {
        // The player record has to come first, since it names the room; global data for a room not
        // yet named would be ignored.
        Local(R"({"id": "r1", "c": 20, "tm": )" + std::to_string(NOW + 600) + "}");
        Global(R"({"id": "r1", "plrs": 8, "orders": [{"o": 20, "s": 5}, {"o": 21, "s": 3}], "data": )" + players + "}");
    }

    static std::vector<int> Ids(const std::vector<std::shared_ptr<UserPVPTime>>& times)
    {
        std::vector<int> ids;
        for (const auto& window : times) {
            ids.push_back(window->Id);
        }
        return ids;
    }

    int Updates = 0;

private:
    engine::Disposable _updates;
};

TEST_F(UserPVPTest, WindowsAreAddedWhileToComeAndDroppedOnceRefreshedOver)
{
    // Window 1 ended 10 seconds ago, 2 is running, and 3 opens in 60 seconds.
    Times("[" + Time(1, -100, -10) + ", " + Time(2, -100, 300) + ", " + Time(3, 60, 600) + "]");
    EXPECT_EQ(Ids(Contest().AllTimes), (std::vector<int>{2, 3})) << "a window already over is never added";
    EXPECT_EQ(Contest().NextTime()->Id, 2) << "the running one first";
    // The meaning of the time left depends on the window: 3 hasn't opened, so its start counts,
    // while 2 is open, so its end does.
    EXPECT_EQ(Contest().getById(3)->getTimeLeft(), 60) << "to the start";
    EXPECT_EQ(Contest().getById(2)->getTimeLeft(), 300) << "to the end";

    // Window 2 now ended a second ago, so the refresh removes it; 3 keeps its entry and takes the
    // new times.
    Times("[" + Time(3, 30, 900) + ", " + Time(2, -100, -1) + "]");
    EXPECT_EQ(Ids(Contest().AllTimes), (std::vector<int>{3})) << "refreshed in place, the ended one removed";
    EXPECT_EQ(Contest().getById(3)->EndTime, NOW + 900);
    EXPECT_EQ(Contest().NextTime()->Id, 3);
    EXPECT_TRUE(Contest().getById(3)->isAvailable());
    // Naming a room is enough to make the window unavailable, even though no global data for it
    // has arrived.
    Local(R"({"id": "r1"})");
    EXPECT_FALSE(Contest().getById(3)->isAvailable()) << "the player is in a room of its type";
}

TEST_F(UserPVPTest, GlobalDataFillsOnlyTheRoomThePlayerRecordNamed)
{
    Global(R"({"id": "r1", "orders": [{"o": 20, "s": 5}], "data": [{"id": 1, "scr": 4, "info": {"uid": "u42"}}]})");
    // The offer object exists after any global data, even when its room is unknown; only its
    // contents stay empty.
    ASSERT_NE(Contest().Offer, nullptr);
    EXPECT_EQ(Room().Type, 1);
    EXPECT_TRUE(Room().RoomId.empty());
    EXPECT_TRUE(Room().Orders.empty()) << "no room was named yet";
    EXPECT_EQ(Updates, 1);

    EnterRoom();
    // Of the two updates inside EnterRoom, the player record accounts for the second count.
    EXPECT_EQ(Updates, 2) << "a global update of a known room raises nothing";
    EXPECT_EQ(Room().AirshipCapacity, 20);
    EXPECT_EQ(Room().MaxPlayersCount, 8);
    ASSERT_EQ(Room().Orders.size(), 2U);
    ASSERT_NE(Room().CurrentPlayer(), nullptr);
    EXPECT_EQ(Room().CurrentPlayer()->Id, 1);

    Global(R"({"id": "r2", "plrs": 3})");
    EXPECT_EQ(Room().MaxPlayersCount, 8) << "another room's data";
    Local(R"({"id": "r1", "c": 25})");
    EXPECT_EQ(Room().Orders.size(), 2U) << "the same room keeps its orders";
    // Moving to another room clears orders and players, which belong to the old one. The capacity
    // is the player's own, so the 25 from the previous record stays.
    Local(R"({"id": "r2"})");
    EXPECT_TRUE(Room().Orders.empty());
    EXPECT_TRUE(Room().Players.empty());
    EXPECT_EQ(Room().AirshipCapacity, 25) << "absent fields keep their values";
}

TEST_F(UserPVPTest, OrdersKeepTheirPositionsAndCargoNamesOnlyTheRoomsOrders)
{
    EnterRoom();
    // Orders have no id in the data; their position in the list, counted from 1, is their id. The
    // new third entry is therefore order 3, and its two counts of item 1 merge into a single prize
    // of 10 + 5.
    Global(R"({"id": "r1", "orders": [{"o": 20, "s": 5}, {"o": 21, "s": 3},
        {"o": 20, "s": 9, "rits": [{"id": 1, "cnt": 10}, {"id": 1, "cnt": 5}]}]})");
    ASSERT_NE(Room().OrderById(3), nullptr);
    EXPECT_EQ(Room().OrderById(3)->PrizeCnt(1), 15) << "an item listed twice pays both counts";
    EXPECT_EQ(Room().OrderById(3)->Prize.size(), 1U);
    // Two entries swap orders 1 and 2, so order 2 now wants item 20 for 5 points. The cargo of 2
    // for that order is then worth 2 x 5 = 10.
    Global(R"({"id": "r1", "orders": [{"o": 21, "s": 3}, {"o": 20, "s": 5}],
        "data": [{"id": 1, "gtm": 1700000100, "g": [{"order_id": 2, "cnt": 2}, {"order_id": 9, "cnt": 4}]}]})");
    EXPECT_EQ(Room().Orders.size(), 3U) << "a shorter list leaves order 3";
    EXPECT_EQ(Room().OrderById(1)->NeedItem.ItemId, 21);
    EXPECT_TRUE(Room().isItemNeed(20));
    const auto& cargo = Room().CurrentPlayer()->AirshipOrders;
    ASSERT_EQ(cargo.size(), 1U) << "the unknown order 9 is skipped";
    EXPECT_EQ(cargo.front().first->Id, 2);
    EXPECT_EQ(Room().CurrentPlayer()->ScoreOnAirShip(), 10);
    // The return time is NOW + 100: the airship is neither waiting to be sent nor back.
    EXPECT_FALSE(Room().CurrentPlayer()->isAirshipWait());
    EXPECT_FALSE(Room().CurrentPlayer()->isAirShipFinished()) << "still flying";
}

TEST_F(UserPVPTest, PlacesCountTheCargoOnlyForTheCurrentPlayersPlace)
{
    // Neither entry is the player's own, so the room has no current player here.
    EnterRoom(R"([{"id": 5, "scr": 10, "info": {"uid": "a"}}, {"id": 7, "scr": 10, "info": {"uid": "b"}}])");
    EXPECT_EQ(Room().getPlayerPlace(Room().PlayerById(7).get()), 1) << "equal scores: the higher id first";
    EXPECT_EQ(Room().getPlayerPlace(Room().PlayerById(5).get()), 2);
    EXPECT_EQ(Room().getCurrentPlayerPlace(), 8) << "not in the room: the room's size";
    EXPECT_TRUE(Room().isGotPrize());

    // The same room is entered again, so players 5 and 7 stay and the room now holds four.
    EnterRoom(R"([{"id": 1, "scr": 10, "gtm": 1700000100, "g": [{"order_id": 1, "cnt": 2}], "info": {"uid": "u42"}},
        {"id": 2, "scr": 15, "info": {"uid": "p2"}}])");
    const UserPVPPlayer* me = Room().CurrentPlayer().get();
    EXPECT_EQ(Room().getCurrentPlayerPlace(), 1) << "10 + 2 x 5 on board beats 15";
    // The ranking by score is 2 with 15, then 7, 5 and 1 with 10 each, which puts the player
    // fourth. Only getCurrentPlayerPlace adds the cargo, and gives 20.
    EXPECT_EQ(Room().getPlayerPlace(me), 4) << "by score alone, behind 15 and both 10s with higher ids";
    EXPECT_FALSE(Room().isGotPrize());
    // The 20 points the player would have with cargo don't count here.
    EXPECT_EQ(Room().getMaxScore(), 15);
    const auto winners = Room().Winners();
    // Only three of the four players are winners, so the player, fourth by score, is left out.
    ASSERT_EQ(winners.size(), 3U);
    EXPECT_EQ(winners.front()->Id, 2);
}

TEST_F(UserPVPTest, PricesAndProgressFollowTheSettings)
{
    EnterRoom(R"([{"id": 1, "gtm": 1700000600, "g": [{"order_id": 1, "cnt": 1}], "info": {"uid": "u42"}}])");
    // 600 / 3600 of 10 is about 1.67, which is charged as 2 whole crystals.
    EXPECT_EQ(Room().Money2ForSpeedUpAirShip(), 2) << "600 s of 3600 s at 10";
    EXPECT_EQ(Room().Money2ForFoolSpeedUpAirShip(), 10);
    EXPECT_FLOAT_EQ(Room().CurrentPlayer()->getAirshipProgress(), 1.0f - 600.0f / 3600.0f);
    Game::Static->PVPOffer->AirshipDeliveryTime = 100;
    Room().CurrentPlayer()->AirshipTimeEnd = NOW + 25;
    // 25 of 100 seconds are left, so 1 - 25 / 100 of the way is done.
    EXPECT_FLOAT_EQ(Room().CurrentPlayer()->getAirshipProgress(), 0.75f);
    Room().CurrentPlayer()->AirshipTimeEnd = NOW + 500;
    // The end lies beyond the whole delivery time: 1 - 500 / 100 would give -4, so the result is
    // held at 0.
    EXPECT_FLOAT_EQ(Room().CurrentPlayer()->getAirshipProgress(), 0.0f) << "never below 0";
    Room().CurrentPlayer()->resetAirship();
    EXPECT_FLOAT_EQ(Room().CurrentPlayer()->getAirshipProgress(), 0.0f) << "before any flight";
    EXPECT_TRUE(Room().CurrentPlayer()->isAirshipWait());

    EXPECT_EQ(Room().getAddSlotK(), 2) << "capacity 20 from 10 in steps of 5";
    EXPECT_EQ(Room().AddCapacityPrice(), ItemCount(CRYSTALS, 4 + 2 * 3));
    // A negative step is divided like any other: (20 - 10) / -1 = -10. A step of 0 must give 0,
    // since dividing by it would be undefined.
    Game::Static->PVPOffer->CapacityBuyCount = -1;
    EXPECT_EQ(Room().getAddSlotK(), -10);
    Game::Static->PVPOffer->CapacityBuyCount = 0;
    EXPECT_EQ(Room().getAddSlotK(), 0);
}

TEST_F(UserPVPTest, TheSpeedUpSendsItsPriceOrTicketAndBringsTheAirshipBackAtOnce)
{
    struct Case {
        const char* name;
        std::int64_t left;
        bool byTicket;
        int tickets;
        const char* sentKey;
        int sentValue;
    };
    // Each case pays in one way, and the command must carry that way's key and neither of the
    // other two.
    const std::vector<Case> cases{
        {"600 s left", 600, false, 0, "c", 2},
        {"back already", 0, false, 0, "tp", 1},
        {"by ticket", 600, true, 1, "ticket", 1},
    };
    for (const Case& c : cases) {
        EnterRoom(R"([{"id": 1, "gtm": )" + std::to_string(NOW + c.left)
            + R"(, "g": [{"order_id": 1, "cnt": 1}], "info": {"uid": "u42"}}])");
        std::map<int, int> counts{{TICKET, c.tickets}};
        Game::User->Items->Update(&counts, 1);
        // Taken before the call, so the wait below ends on this case's request and not on one left
        // from an earlier case.
        const std::size_t before = _server.Requests().size();
        Contest().SpeedUpAirship(c.byTicket);
        // Checked before any frame has run: the airship is back at once, without waiting for the
        // answer.
        EXPECT_EQ(Room().CurrentPlayer()->AirshipTimeEnd, 0) << c.name;
        ASSERT_TRUE(RunUntil([&] { return _server.Requests().size() > before; }, c.name));
        const engine::json::Value sent = SentJson(_server.Requests().back());
        EXPECT_EQ(sent["action"], "fairgoodsget") << c.name;
        EXPECT_EQ(sent["pvp_type"], 1) << c.name;
        EXPECT_EQ(sent[c.sentKey], c.sentValue) << c.name;
        for (const char* other : {"c", "tp", "ticket"}) {
            EXPECT_EQ(sent.contains(other), std::string(other) == c.sentKey) << c.name << ": " << other;
        }
        // Lets the answer be handled before the next case enters the room again with a new flight.
        Settle();
    }
}

TEST_F(UserPVPTest, AShortSpeedUpChangesAndSendsNothing)
{
    // The return time is a full 3600 seconds after NOW, so the price is the whole 10 crystals.
    EnterRoom(R"([{"id": 1, "gtm": 1700003600, "g": [{"order_id": 1, "cnt": 1}], "info": {"uid": "u42"}}])");
    Contest().SpeedUpAirship(false);
    Contest().SpeedUpAirship(true);
    // Commands go out while frames run, so without this an empty request list would prove nothing.
    Settle();
    EXPECT_EQ(Room().CurrentPlayer()->AirshipTimeEnd, NOW + 3600) << "10 crystals needed, 5 held; no ticket";
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(UserPVPTest, SendingTheAirshipLoadsItOnceAnsweredAndCapacityAsksForTheNextStep)
{
    EnterRoom();
    // Order 2 is put before order 1 on purpose: the "goods" array must keep the order of the
    // cargo, not sort it by id.
    const UserPVP::Cargo cargo{{Room().OrderById(2), 3}, {Room().OrderById(1), 1}};
    engine::Promise<void> sent = Contest().sendAirship(cargo);
    EXPECT_TRUE(Room().CurrentPlayer()->AirshipOrders.empty()) << "not before the answer";
    ASSERT_TRUE(RunUntil([&] { return sent.IsResolved(); }, "the send"));
    const engine::json::Value request = SentJson(_server.Requests().back());
    EXPECT_EQ(request["action"], "fairgoodssend");
    ASSERT_EQ(request["goods"].size(), 2U);
    EXPECT_EQ(request["goods"][0]["order_id"], 2);
    EXPECT_EQ(request["goods"][0]["cnt"], 3);
    EXPECT_EQ(request["goods"][1]["order_id"], 1);
    // 3 of order 2 at 3 points and 1 of order 1 at 5 points make 14.
    EXPECT_EQ(Room().CurrentPlayer()->ScoreOnAirShip(), 3 * 3 + 5);

    engine::Promise<void> bought = Contest().pvpIncreaseCapacity(nullptr);
    ASSERT_TRUE(RunUntil([&] { return bought.IsResolved(); }, "the capacity"));
    const engine::json::Value capacity = SentJson(_server.Requests().back());
    EXPECT_EQ(capacity["action"], "fairaddcpct");
    // The capacity is 20, two steps of 5 above the default 10, and that count of steps is what is
    // sent.
    EXPECT_EQ(capacity["k"], 2);
}

} // namespace
