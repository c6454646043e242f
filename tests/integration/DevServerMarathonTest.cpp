// The development server's marathons on the sample player: today's day of the
// weekly marathon moves it on a day, a chest opens from its day, the daily
// marathon's reward comes twice for an advert; refusals change nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DevServerMarathonTest : public DevServerMapTest {
protected:
    static constexpr int COINS = 1;

    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [this](Json& player) {
            player["mrthn"] = Json::parse(R"({"day": 2, "next_day": 1700000000,
                "rwrd": [[{"id": 1, "cnt": 10}], [{"id": 1, "cnt": 25}]]})");
            player["mrthn"]["end"] = DailyTaken;
            // Null keeps the flag that the sample record already has.
            if (!WeekDayFourTaken.is_null()) {
                player["mrthn2"]["week_reward"]["1"]["data"]["4"]["end"] = WeekDayFourTaken;
            }
        });
        DevServerMapTest::SetUp();
    }

    Json DailyTaken = Json::parse("[true, false]");
    Json WeekDayFourTaken;

    static int Coins(const Json& source) { return source["items"].value(std::to_string(COINS), 0); }
    static Json WeekDay(const Json& source, int day) { return source["mrthn2"]["week_reward"]["1"]["data"][std::to_string(day)]; }
    static Json Chest(const Json& source, int day) { return source["mrthn2"]["days_reward"]["1"]["data"][std::to_string(day)]; }
};

TEST_F(DevServerMarathonTest, TodaysWeekDayMovesTheMarathonOnAndOpensTheChestOfTheNewDay)
{
    // These come first, while the marathon is still before day 4; the chest of day 4 refused here
    // opens once that day is claimed.
    ExpectRefused({
        {"tomorrow", "marathon_week", {{"week", 1}, {"day", 5}}},
        {"another week", "marathon_week", {{"week", 2}, {"day", 4}}},
        {"a chest still to come", "marathon_days", {{"group", 1}, {"day", 4}}},
        {"no such group", "marathon_days", {{"group", 3}, {"day", 2}}},
    });
    const int before = Coins(Record());
    Json answer = Command("marathon_week", {{"week", 1}, {"day", 4}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json changed = Changed(answer);
    EXPECT_EQ(changed["mrthn2"]["day"], 4);
    EXPECT_GT(changed["mrthn2"]["next_day"].get<long long>(), 1700000000LL);
    // The moment moves by whole days and keeps its time of day: 1700000000 + 2 x 86400 =
    // 1700172800 leaves remainder 0.
    EXPECT_EQ((changed["mrthn2"]["next_day"].get<long long>() - 1700000000LL) % 86400, 0) << "whole days on";
    EXPECT_TRUE(WeekDay(changed, 4)["end"].get<bool>());
    EXPECT_EQ(Coins(changed), before + 200);
    EXPECT_TRUE(Command("marathon_week", {{"week", 1}, {"day", 5}}).contains("error")) << "its moment is to come";

    answer = Command("marathon_days", {{"group", 1}, {"day", 4}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["store"].value(std::to_string(BENCH), 0), 1) << "the bench goes to the store";
    EXPECT_TRUE(Chest(Record(), 4)["end"].get<bool>());
    EXPECT_TRUE(Command("marathon_days", {{"group", 1}, {"day", 4}}).contains("error")) << "taken";
}

TEST_F(DevServerMarathonTest, TheDailyRewardComesTwiceForAnAdvertAndOnce)
{
    const int before = Coins(Record());
    Json answer = Command("marathon", {{"adp_id", 7}, {"stm", 1700000000}, {"tp", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // Day 2 brings 25 coins, and the advert makes it 2 x 25 = 50.
    EXPECT_EQ(Coins(Changed(answer)), before + 50);
    EXPECT_EQ(Changed(answer)["mrthn"]["end"], Json::parse("[true, true]"));
    EXPECT_TRUE(Command("marathon", Json::object()).contains("error")) << "today's is taken";
    EXPECT_EQ(Coins(Record()), before + 50) << "a refusal changes nothing";
}

// Taken flags written as numbers are read as the flags they stand for.
class DevServerMarathonNumberFlagsTest : public DevServerMarathonTest {
protected:
    // GoogleTest builds the fixture before it calls SetUp, so these values are in place when the
    // record is written.
    DevServerMarathonNumberFlagsTest()
    {
        DailyTaken = Json::parse("[1, 0]");
        WeekDayFourTaken = 1;
    }
};

TEST_F(DevServerMarathonNumberFlagsTest, OneIsTakenAndZeroIsNot)
{
    const int before = Coins(Record());
    Json answer = Command("marathon", Json::object());
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The 0 of day 2 reads as not taken, so its 25 coins come, single without an advert.
    EXPECT_EQ(Coins(Changed(answer)), before + 25);
    const Json again = Command("marathon", Json::object());
    ASSERT_TRUE(again.contains("error"));
    // The text is checked too, since a flag the server could not read might also end in an error.
    EXPECT_NE(again.dump().find("is taken"), std::string::npos) << again.dump();
    EXPECT_TRUE(Command("marathon_week", {{"week", 1}, {"day", 4}}).contains("error")) << "day 4 is taken";
}

} // namespace
