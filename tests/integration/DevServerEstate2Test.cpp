// The development server's second estate on the sample player, who holds 1500
// coins, 25 crystals and 12 wheat: a postman's series of two orders (slot 0
// asks for 3 wheat and gives 40 coins), a treasury pass driven by wheat
// (thresholds of 10 and 20) and a restorer with an item order (1) and an
// object order (2). Refusals change nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The starting stocks of 1500 coins, 25 crystals and 12 wheat are the base of the sums below.
constexpr int E2_COINS = 1;
constexpr int E2_CRYSTALS = 2;
constexpr int E2_WHEAT = 10;

// Puts a postman's series, a pass and a restorer into the player's record with small numbers, so
// that each test can follow the stocks by hand through a few commands.
class DevServerEstate2Test : public DevServerMapTest {
protected:
    void SetUp() override
    {
        const std::int64_t now = WallSecondsNow();
        Edit(Server.DataFolder() / "player.json", [now](Json& player) {
            // Slots and thresholds are arrays addressed from zero by "slot_id" and "tid", while
            // the restorer's orders are keyed by their own ids, 1 and 2.
            player["estate2"] = Json::parse(R"({
                "orders": {"global_speed_up": [{"id": 2, "cnt": 5}], "need_orders": 2, "number": 1,
                    "reward": [{"id": 1, "cnt": 100}], "advert_id": 4, "advert_reward": [{"id": 2, "cnt": 3}],
                    "slots": [{"in_items": [{"id": 10, "cnt": 3}], "out_items": [{"id": 1, "cnt": 40}]}]},
                "battlepass": {"th_it": 10, "thrs": [{"cnt": 10, "items": [{"id": 2, "cnt": 3}]},
                    {"cnt": 20, "entities": [{"ent_id": 400, "cnt": 1}]}]},
                "restorer": {"orders": {
                    "1": {"in_items": [{"id": 10, "cnt": 2}], "out_items": [{"id": 1, "cnt": 7}]},
                    "2": {"in_items": [{"id": 10, "cnt": 20}], "out_entity": [{"ent_id": 400, "cnt": 1}]}}}})");
            // A "tm" in the past means the postman is not resting, so the first order can be
            // served at once; the series itself has an hour left.
            player["estate2"]["orders"]["tm"] = now - 10;
            player["estate2"]["orders"]["order_etm"] = now + 3600;
        });
        DevServerMapTest::SetUp();
    }

    Json Estate(const Json& answer) const { return Changed(answer)["estate2"]; }
    // An item missing from the answer's "items" reads as 0, but "items" itself has to be there,
    // since value() works only on an object.
    int Held(const Json& answer, int id) const { return Changed(answer)["items"].value(std::to_string(id), 0); }
};

// Follows a series of two orders from the first delivery to the reward; the rest after order 1 has
// to be bought off before order 2 is accepted.
TEST_F(DevServerEstate2Test, TheSeriesIsServedOrderByOrderAndItsRewardStartsTheNext)
{
    // The speed-up offers the right price of 5 and is still refused, because there is no rest to
    // shorten.
    ExpectRefused({{"no such slot", "estate2_order_end", {{"slot_id", 1}}},
        {"no reward before the series ends", "estate2_order_reward", Json::object()},
        {"nothing to restart", "estate2_order_restart", Json::object()},
        {"the postman does not rest", "estate2_order_global_speedup", {{"global_speed_up", 5}}}});

    // Takes 3 of 12 wheat and pays 40 on top of 1500 coins; the series moves from order 1 to order
    // 2.
    Json answer = Command("estate2_order_end", {{"slot_id", 0}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(answer, E2_WHEAT), 9);
    EXPECT_EQ(Held(answer, E2_COINS), 1540);
    EXPECT_EQ(Estate(answer)["orders"]["number"], 2);
    EXPECT_GE(Estate(answer)["orders"]["tm"].get<std::int64_t>(), WallSecondsNow() + 3590) << "the postman rests";

    // The 9 wheat left would cover another order, so it is the rest that refuses it.
    ExpectRefused({{"resting", "estate2_order_end", {{"slot_id", 0}}},
        {"another price", "estate2_order_global_speedup", {{"global_speed_up", 1}}}});
    // Costs 5 of the 25 crystals and ends the rest, without which the next delivery would be
    // refused.
    answer = Command("estate2_order_global_speedup", {{"global_speed_up", 5}});
    EXPECT_EQ(Held(answer, E2_CRYSTALS), 20);

    answer = Command("estate2_order_end", {{"slot_id", 0}});
    EXPECT_EQ(Estate(answer)["orders"]["end"], true) << "order 2 of 2";
    EXPECT_TRUE(Command("estate2_order_end", {{"slot_id", 0}}).contains("error")) << "the series is complete";

    // The second order brought the coins to 1580 and the series reward adds 100. The counter
    // returns to 1 and "end" to false, ready for the next series.
    answer = Command("estate2_order_reward", Json::object());
    EXPECT_EQ(Held(answer, E2_COINS), 1680);
    EXPECT_EQ(Estate(answer)["orders"]["number"], 1);
    EXPECT_EQ(Estate(answer)["orders"]["end"], false);
    EXPECT_EQ(Record()["estate2"]["orders"]["number"], 1) << "stored";
}

// Giving up costs a rest but no items. A restart is only for a failed series, so it is refused
// after a cancel.
TEST_F(DevServerEstate2Test, AGivenUpSeriesStartsAgainAfterARestAndIsNoFailure)
{
    Json answer = Command("estate2_order_cancel", Json::object());
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_GE(Estate(answer)["orders"]["tm"].get<std::int64_t>(), WallSecondsNow() + 3590);
    EXPECT_EQ(Held(answer, E2_WHEAT), 12) << "no items change";
    EXPECT_TRUE(Command("estate2_order_restart", Json::object()).contains("error")) << "not failed";
}

TEST_F(DevServerEstate2Test, AWatchedAdvertAddsTheSeriesAdvertRewardOnce)
{
    // The shortest way to a finished series. These answers are not checked; a failure among them
    // shows up in the reward below.
    Command("estate2_order_end", {{"slot_id", 0}});
    Command("estate2_order_global_speedup", {{"global_speed_up", 5}});
    Command("estate2_order_end", {{"slot_id", 0}});
    // "adp_id" has to name the series' own "advert_id", 4. The coins are 1500 + 2 * 40 + 100 =
    // 1680.
    const Json answer = Command("estate2_order_reward", {{"adp_id", 4}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(answer, E2_COINS), 1680);
    EXPECT_EQ(Held(answer, E2_CRYSTALS), 23) << "25 less the speed-up's 5, and the advert's 3";
    EXPECT_TRUE(Command("estate2_order_reward", {{"adp_id", 4}}).contains("error")) << "paid once";
}

TEST_F(DevServerEstate2Test, APassRewardIsGivenOnceItsThresholdIsReached)
{
    // With 12 wheat, threshold 0 (10) is reached and threshold 1 (20) is not; index 2 is past the
    // end of the list.
    ExpectRefused({{"not reached", "estate2_battlepass", {{"tid", 1}}}, {"no such threshold", "estate2_battlepass", {{"tid", 2}}}});
    Json answer = Command("estate2_battlepass", {{"tid", 0}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(answer, E2_CRYSTALS), 28);
    // The pass remembers rewards by threshold index, which is what refuses the second take.
    EXPECT_EQ(Estate(answer)["battlepass"]["rwrds"], Json::parse("[0]"));
    EXPECT_TRUE(Command("estate2_battlepass", {{"tid", 0}}).contains("error")) << "taken already";
}

TEST_F(DevServerEstate2Test, RestorerOrdersAreServedForTheirItemsAndOpenAgainOnRenewal)
{
    // Order 2 asks for 20 wheat and the player has 12.
    ExpectRefused({{"items short", "estate2_restorer_order_end", {{"id", 2}}},
        {"no such order", "estate2_restorer_order_end", {{"id", 9}}}});
    Json answer = Command("estate2_restorer_order_end", {{"id", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(answer, E2_WHEAT), 10);
    EXPECT_EQ(Held(answer, E2_COINS), 1507);
    EXPECT_TRUE(Estate(answer)["restorer"]["orders"]["1"].contains("end"));
    // The 10 wheat left would pay for order 1 again, so the refusal comes from its "end" mark.
    EXPECT_TRUE(Command("estate2_restorer_order_end", {{"id", 1}}).contains("error")) << "closed";

    // Renewal removes the "end" mark and sets the next time; the bound of 43190 is ten seconds
    // under twelve hours.
    answer = Command("estate2_restorer_orders_init", Json::object());
    EXPECT_FALSE(Estate(answer)["restorer"]["orders"]["1"].contains("end"));
    EXPECT_GE(Estate(answer)["restorer"]["tm"].get<std::int64_t>(), WallSecondsNow() + 43190);
}

} // namespace
