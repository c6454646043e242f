// The development server's airship fair for the sample player: window 1 runs
// until 2033 and the player has joined its room "dev_fair_1" (capacity 12, the
// next 16 for 8 crystals; order 1 wheat for 2 points and 4 coins a unit, order
// 2 eggs for 4 points and 8 coins; a rival with 45 points). The catalogue's
// flight takes 5400 s and its full speed-up costs 6 crystals; the player holds
// 1500 coins, 25 crystals, 12 wheat and 3 eggs.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The sample catalogue's fair ticket ("ticket_fair").
constexpr int FAIR_TICKET = 150;
// Seconds. Has to agree with the flight time in the sample catalogue, since the test of a send
// adds it to the clock.
constexpr std::int64_t FLIGHT = 5400;

// Derived fixtures shape their starting player by overriding ChangePlayer instead of SetUp, which
// keeps the edit ahead of the base set-up.
class DevServerFairTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [this](Json& player) { ChangePlayer(player); });
        DevServerMapTest::SetUp();
    }

    // What a test's player starts with beyond the sample.
    virtual void ChangePlayer(Json&) {}

    // The player is user "1" of the room; the rival that the tests watch is user "2".
    Json Self(const Json& answer) const { return Changed(answer)["fair2"]["data"]["users"]["1"]; }

    // "goods" of one or two orders.
    static Json Goods(int order, int units) { return Json::array({Json{{"id", order}, {"cnt", units}}}); }
    static Json Goods(int order, int units, int other, int otherUnits)
    {
        Json goods = Goods(order, units);
        goods.push_back(Json{{"id", other}, {"cnt", otherUnits}});
        return goods;
    }

    Json Send(Json goods) { return Command("fair2goodssend", {{"goods", std::move(goods)}}); }

    struct Refused {
        const char* Name;
        std::string Action;
        Json Request;
    };

    // Runs all cases and compares the record once at the end, so a change is noticed but not tied
    // to a case. Only the items and the fair are compared. A player outside a room has no "fair2";
    // the null default then makes both sides equal.
    void ExpectRefusedWithoutChange(const std::vector<Refused>& cases)
    {
        const Json before = Record();
        for (const Refused& item : cases) {
            SCOPED_TRACE(item.Name);
            EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
        }
        const Json after = Record();
        EXPECT_EQ(after["items"], before["items"]);
        EXPECT_EQ(after.value("fair2", Json()), before.value("fair2", Json()));
    }
};

TEST_F(DevServerFairTest, EnteringTheRunningWindowAnswersTheJoinedRoomWithItsChannel)
{
    const Json entered = Command("fair2init", {{"tid", 1}});
    ASSERT_FALSE(entered.contains("error")) << entered.dump();
    const Json room = Changed(entered)["fair2"];
    EXPECT_EQ(room["id"], "dev_fair_1");
    EXPECT_EQ(room["data"]["users"]["2"]["scr"], 45) << "the joined room is kept";
    // The sample room has two orders and a newly made one has four, so this too shows that the
    // room was kept.
    EXPECT_EQ(room["orders"].size(), 2u);
    EXPECT_EQ(room["ch"]["name"], "fair2:dev_fair_1") << "the room's push channel";

    ExpectRefusedWithoutChange({
        {"no such window", "fair2init", {{"tid", 9}}},
        {"no window named", "fair2init", Json::object()},
    });
}

class DevServerFairEnterTest : public DevServerFairTest {
protected:
    // Without "fair2" the player has joined no room. Window 2 starts in March 2030 and window 3
    // ended in 1970, so window 1 is the one that runs.
    void ChangePlayer(Json& player) override
    {
        player.erase("fair2");
        player["fair2_times"].push_back(Json{{"id", 2}, {"stime", 1900000000}, {"etime", 1950000000}});
        player["fair2_times"].push_back(Json{{"id", 3}, {"stime", 1000}, {"etime", 2000}});
    }
};

TEST_F(DevServerFairEnterTest, AWindowThatRunsMakesANewRoomAndOthersAreRefused)
{
    ExpectRefusedWithoutChange({
        {"a window still to come", "fair2init", {{"tid", 2}}},
        {"a window that has ended", "fair2init", {{"tid", 3}}},
        {"a send before joining", "fair2goodssend", {{"goods", Goods(1, 1)}}},
    });

    // The added windows are appended, so index 0 is still window 1.
    const Json windowEnd = Record()["fair2_times"][0]["etime"];
    const Json entered = Command("fair2init", {{"tid", 1}});
    ASSERT_FALSE(entered.contains("error")) << entered.dump();
    const Json room = Changed(entered)["fair2"];
    EXPECT_EQ(room["id"], "dev_fair_1");
    EXPECT_EQ(room["c"], 12);
    EXPECT_EQ(room["nc"], 16);
    EXPECT_EQ(room["np"], Json::parse(R"({"id": 2, "cnt": 8})"));
    EXPECT_EQ(room["tm"], windowEnd) << "the room ends with its window";
    EXPECT_EQ(room["ch"]["name"], "fair2:dev_fair_1");
    EXPECT_EQ(room["data"]["plrs"], 10);
    EXPECT_EQ(room["data"]["users"]["1"]["info"]["uid"], Player.Uid);
    EXPECT_EQ(room["orders"].size(), 4u) << "one order for each of the first four farm products";
    EXPECT_EQ(Record()["fair2"], room);
}

// The refused cases come first, while the airship is at home and the stock is full, so each fails
// for the reason it names.
TEST_F(DevServerFairTest, ASendPaysTheGoodsAndTheirPrizeAndSendsTheAirshipAway)
{
    ExpectRefusedWithoutChange({
        {"an unknown order", "fair2goodssend", {{"goods", Goods(7, 1)}}},
        {"no units", "fair2goodssend", {{"goods", Goods(1, 0)}}},
        {"more than the capacity", "fair2goodssend",
            {{"goods", Goods(1, 10, 2, 3)}}},
        {"more eggs than held", "fair2goodssend", {{"goods", Goods(2, 4)}}},
        {"a speed-up of an airship that is back", "fair2speedup", {{"c", 6}}},
    });

    const Json sent = Send(Goods(1, 5, 2, 2));
    ASSERT_FALSE(sent.contains("error")) << sent.dump();
    // 12 - 5 = 7 wheat and 3 - 2 = 1 egg remain, and the coins become 1500 + 20 + 16 = 1536.
    EXPECT_EQ(Changed(sent)["items"]["10"], 7);
    EXPECT_EQ(Changed(sent)["items"]["20"], 1);
    EXPECT_EQ(Changed(sent)["items"]["1"], 1500 + 5 * 4 + 2 * 8);
    const Json self = Self(sent);
    EXPECT_EQ(self["scr"], 5 * 2 + 2 * 4);
    // The points also count towards the threshold reward; at 18 none is due, so the coins hold
    // only the prize per unit.
    EXPECT_EQ(self["pb_s"], 18);
    EXPECT_EQ(self["g"], Json::parse(R"({"1": 5, "2": 2})"));
    // "gtm" is the absolute second of the airship's return; the 5 s leave room for the time the
    // command takes.
    EXPECT_NEAR(static_cast<double>(self["gtm"].get<std::int64_t>()), static_cast<double>(WallSecondsNow() + FLIGHT), 5.0);
    // Wheat and capacity would allow one more unit, so only the flight stands in the way.
    EXPECT_TRUE(Send(Goods(1, 1)).contains("error")) << "the airship is away";
}

// The client has to subscribe before the send, since it is the send that triggers the push.
TEST_F(DevServerFairTest, ASendMovesARivalOnTheRoomsChannel)
{
    devserver_wire::PushClient client(Server.TcpPort());
    client.Send("subscribe fair2:dev_fair_1\r\n");
    // The pong is awaited before any goods go out, so the subscription sent ahead of the ping has
    // been read by then.
    client.Send("ping\n");
    ASSERT_EQ(client.ReadFrame(), "pong");

    ASSERT_FALSE(Send(Goods(1, 3)).contains("error"));
    const auto frame = client.ReadFrame();
    ASSERT_TRUE(frame.has_value());
    // The last argument turns exceptions off: text that is not JSON gives a discarded value
    // instead of throwing.
    const Json pushed = Json::parse(*frame, nullptr, false);
    const Json& room = pushed["global"]["fair2"];
    EXPECT_EQ(room["id"], "dev_fair_1");
    EXPECT_EQ(room["data"]["users"]["2"]["scr"], 45 + 3 * 2) << "the rival gains what the player scored";
    EXPECT_EQ(Record()["fair2"]["data"]["users"]["2"]["scr"], 45 + 3 * 2) << "and keeps it";
}

class DevServerFairThresholdTest : public DevServerFairTest {
protected:
    // At 5 points a unit, five wheat give 25: 90 + 25 = 115, which passes the threshold of 100 and
    // leaves 15.
    void ChangePlayer(Json& player) override
    {
        player["fair2"]["data"]["users"]["1"]["pb_s"] = 90;
        player["fair2"]["orders"]["1"]["s"] = 5;
    }
};

TEST_F(DevServerFairThresholdTest, CrossingTheThresholdPaysItsRewardOnceAndCarriesTheRestOver)
{
    const Json sent = Send(Goods(1, 5));
    ASSERT_FALSE(sent.contains("error")) << sent.dump();
    EXPECT_EQ(Self(sent)["pb_s"], 15);
    // 20 coins for the goods and 50 for the threshold make 1570.
    EXPECT_EQ(Changed(sent)["items"]["1"], 1500 + 5 * 4 + 50) << "the prize per unit and the threshold reward";
}

// The refusals are tried in mid-flight. "tp" then succeeds after the paid return, so the same
// request depends on whether the airship is back.
TEST_F(DevServerFairTest, TheAirshipComesBackForCrystalsATicketOrFreeOnceItIsBack)
{
    ASSERT_FALSE(Send(Goods(1, 1)).contains("error"));
    ExpectRefusedWithoutChange({
        {"free while it flies", "fair2speedup", {{"tp", 1}}},
        {"underpaid", "fair2speedup", {{"c", 5}}},
        {"two ways at once", "fair2speedup", {{"c", 6}, {"tp", 1}}},
        {"no way", "fair2speedup", Json::object()},
        {"no ticket held", "fair2speedup", {{"ticket", 1}}},
    });

    const Json paid = Command("fair2speedup", {{"c", 6}});
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    // The flight has only just begun, so the full 6 crystals are due: 25 - 6 = 19.
    EXPECT_EQ(Changed(paid)["items"]["2"], 19);
    EXPECT_EQ(Self(paid)["gtm"], 0);
    EXPECT_FALSE(Command("fair2speedup", {{"tp", 1}}).contains("error")) << "free once it is back";

    // A return leaves the airship ready for another send, which sets a new end time.
    ASSERT_FALSE(Send(Goods(1, 1)).contains("error")) << "the airship flies again";
    EXPECT_GT(Record()["fair2"]["data"]["users"]["1"]["gtm"].get<std::int64_t>(), WallSecondsNow());
}

class DevServerFairTicketTest : public DevServerFairTest {
protected:
    // A return time in 2033 puts the airship in flight without a send, so the goods and coins stay
    // as in the sample.
    void ChangePlayer(Json& player) override
    {
        player["items"][std::to_string(FAIR_TICKET)] = 1;
        player["fair2"]["data"]["users"]["1"]["gtm"] = 1990000000;
    }
};

TEST_F(DevServerFairTicketTest, ATicketBringsTheAirshipBackForNothingElse)
{
    const Json back = Command("fair2speedup", {{"ticket", 1}});
    ASSERT_FALSE(back.contains("error")) << back.dump();
    EXPECT_EQ(Changed(back)["items"][std::to_string(FAIR_TICKET)], 0);
    EXPECT_EQ(Changed(back)["items"]["2"], 25);
    EXPECT_EQ(Self(back)["gtm"], 0);
}

// "k" counts the places above the first capacity of 12: 16 is bought with 4, 20 with 8 and 24 with
// 12. A value that does not match the next step is refused.
TEST_F(DevServerFairTest, TheNextCapacityIsBoughtForItsPriceWhenKNamesIt)
{
    ExpectRefusedWithoutChange({
        {"k of another capacity", "fair2addcpct", {{"k", 8}}},
        {"no k", "fair2addcpct", Json::object()},
    });

    const Json bought = Command("fair2addcpct", {{"k", 4}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    const Json room = Changed(bought)["fair2"];
    EXPECT_EQ(room["c"], 16);
    EXPECT_EQ(room["nc"], 20);
    EXPECT_EQ(room["np"], Json::parse(R"({"id": 2, "cnt": 12})"));
    EXPECT_EQ(Changed(bought)["items"]["2"], 17);
    const Json again = Command("fair2addcpct", {{"k", 8}});
    ASSERT_FALSE(again.contains("error")) << again.dump();
    // The prices climb from 8 to 12 to 16 crystals, so 25 falls to 17 and then to 5, too little
    // for the third step.
    EXPECT_EQ(Changed(again)["items"]["2"], 5);
    EXPECT_TRUE(Command("fair2addcpct", {{"k", 12}}).contains("error")) << "16 crystals, 5 held";
}

class DevServerFairEndedTest : public DevServerFairTest {
protected:
    // An end at second 1000 lies long in the past, so the fair is over from the start.
    void ChangePlayer(Json& player) override
    {
        player["fair2"]["tm"] = 1000;
        // Above every other player of the sample room: the first place.
        player["fair2"]["data"]["users"]["1"]["scr"] = 70;
    }
};

// The order matters: clearing is refused until the prize is taken, and both steps work once.
TEST_F(DevServerFairEndedTest, TheEndedFairPaysThePrizeOfThePlaceOnceAndThenItsStoreIsCleared)
{
    ExpectRefusedWithoutChange({
        {"a send after the end", "fair2goodssend", {{"goods", Goods(1, 1)}}},
        {"a capacity after the end", "fair2addcpct", {{"k", 4}}},
        {"a clear before the prize", "fair2clrstore", {{"clear_type", 1}}},
    });

    const Json prize = Command("fair2rwrd", Json::object());
    ASSERT_FALSE(prize.contains("error")) << prize.dump();
    EXPECT_EQ(prize["drop"][0]["drop"], Json::parse(R"([{"id": 2, "cnt": 10}])")) << "first place, ahead of 45 points";
    EXPECT_EQ(Changed(prize)["items"]["2"], 35);
    // "r" marks the prize as taken.
    EXPECT_EQ(Self(prize)["r"], 1);
    EXPECT_TRUE(Command("fair2rwrd", Json::object()).contains("error")) << "taken once";

    // The prize has been taken by now, so it is the missing "clear_type" that gets this refused.
    EXPECT_TRUE(Command("fair2clrstore", Json::object()).contains("error")) << "no clear type";
    EXPECT_FALSE(Command("fair2clrstore", {{"clear_type", 1}}).contains("error"));
    EXPECT_TRUE(Command("fair2clrstore", {{"clear_type", 1}}).contains("error")) << "cleared once";
}

// Uses the unchanged sample, whose room still runs, as the counterpart to the ended fair above.
TEST_F(DevServerFairTest, ThePrizeWaitsForTheFairsEnd)
{
    ExpectRefusedWithoutChange({{"a prize while it runs", "fair2rwrd", Json::object()}});
}

} // namespace
