// The development server's timed positions offers on the sample player (1500
// coins, 25 crystals, 12 wheat) with an animal-food offer 610 whose positions
// are: 1 an advert variant, then 2 wheat for 100 coins once; 2 a real-money
// variant; 3 a variant dearer than the player's crystals; 4 a free variant
// whose time is over; 5 a price of two entries for two rewards. Offer 611 of
// the same kind has ended.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int FOOD = 610;
constexpr int ENDED = 611;
constexpr int WHEAT = 10;

class DevServerTimedPositionsTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        // The player file is edited before the base SetUp runs, so the offers are part of the
        // sample player from the beginning.
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["action"]["610"] = Json::parse(R"({"id": 610, "type": "animal_food", "tm": 2000000000, "data": {
                "1": [{"ad_point": 7, "item": {"id": 10, "cnt": 1}},
                      {"price": {"id": 1, "cnt": 100}, "item": {"id": 10, "cnt": 2}, "buy_limit": 1}],
                "2": [{"pos": 201, "item": {"id": 10, "cnt": 5}}],
                "3": [{"price": {"id": 2, "cnt": 30}, "item": {"id": 10, "cnt": 5}}],
                "4": [{"item": {"id": 10, "cnt": 1}, "time": 1000}],
                "5": [{"price_array": [{"id": 1, "cnt": 10}, {"id": 2, "cnt": 1}],
                       "items": [{"id": 10, "cnt": 1}, {"id": 1, "cnt": 3}]}]}})");
            // Offer 611 is a copy of the finished 610 with another id and an end far in the past,
            // so a refusal can only be due to its time.
            player["action"]["611"] = player["action"]["610"];
            player["action"]["611"]["id"] = ENDED;
            player["action"]["611"]["tm"] = 1000;
        });
        DevServerMapTest::SetUp();
    }

    // Positions are keys that start at 1, while the priority is an index from 0 into the
    // position's variants: Buy(1, 1) takes the second variant of position 1. Further request
    // fields, such as those of an advert, go in through extra.
    Json Buy(int position, int priority, Json extra = Json::object())
    {
        extra["aid"] = FOOD;
        extra["show_pos"] = position;
        extra["prio"] = priority;
        return Command("actionrwrs", extra);
    }
    // An item the record does not list counts as 0.
    int Held(int id) { return Record()["items"].value(std::to_string(id), 0); }
};

TEST_F(DevServerTimedPositionsTest, AVariantIsTakenForItsPriceOrItsAdvertAndItsLimitRunsOut)
{
    // Paying 100 of 1500 coins leaves 1400, and 2 wheat on top of 12 make 14. The limit of 1 falls
    // to 0, which the refusals below rely on.
    Json answer = Buy(1, 1);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(1), 1400);
    EXPECT_EQ(Held(WHEAT), 14);
    EXPECT_EQ(Changed(answer)["action"]["610"]["data"]["1"][1]["buy_limit"], 0);

    // The request names advert point 7, the one the variant asks for. No price is taken; one wheat
    // is added.
    answer = Buy(1, 0, {{"adp_id", 7}, {"stm", 1}, {"tp", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(WHEAT), 15);

    // Both entries of the price are charged and both rewards given: 1400 - 10 + 3 = 1393 coins, 25
    // - 1 = 24 crystals, 15 + 1 = 16 wheat.
    answer = Buy(5, 0);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(1), 1393) << "10 coins paid, 3 given";
    EXPECT_EQ(Held(2), 24);
    EXPECT_EQ(Held(WHEAT), 16);

    // This list must come after the purchases: its first case is refused only because that variant
    // has just been sold out.
    ExpectRefused({
        {"a sold-out variant", "actionrwrs", {{"aid", FOOD}, {"show_pos", 1}, {"prio", 1}}},
        {"an advert variant without the advert", "actionrwrs", {{"aid", FOOD}, {"show_pos", 1}, {"prio", 0}}},
        {"a real-money variant", "actionrwrs", {{"aid", FOOD}, {"show_pos", 2}, {"prio", 0}}},
        {"a short price", "actionrwrs", {{"aid", FOOD}, {"show_pos", 3}, {"prio", 0}}},
        {"an expired variant", "actionrwrs", {{"aid", FOOD}, {"show_pos", 4}, {"prio", 0}}},
        {"no such position", "actionrwrs", {{"aid", FOOD}, {"show_pos", 9}, {"prio", 0}}},
        {"no such priority", "actionrwrs", {{"aid", FOOD}, {"show_pos", 1}, {"prio", 2}}},
        {"an ended offer", "actionrwrs", {{"aid", ENDED}, {"show_pos", 1}, {"prio", 1}}},
    });
    EXPECT_EQ(Held(1), 1393);
    EXPECT_EQ(Held(WHEAT), 16);
}

TEST_F(DevServerTimedPositionsTest, ARefreshGivesExpiredVariantsALaterTime)
{
    const Json answer = Command("actionrefresh", {{"aid", FOOD}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The variant's time was 1000, long past. It must now lie ahead of the clock, and the free
    // purchase that follows adds one wheat to the 12.
    EXPECT_GT(Changed(answer)["action"]["610"]["data"]["4"][0]["time"].get<std::int64_t>(), WallSecondsNow());
    EXPECT_FALSE(Buy(4, 0).contains("error")) << "the refreshed variant can be taken";
    EXPECT_EQ(Held(WHEAT), 13);
    EXPECT_TRUE(Command("actionrefresh", {{"aid", 9999}}).contains("error"));
}

} // namespace
