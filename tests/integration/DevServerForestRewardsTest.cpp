// The development server's forest reward commands on the sample player's
// room (third place, level with a rival who scored first, lollipop 1611 as the score, no premium
// pass): a pass step needs its score and is paid once, and the room reward,
// the rating reward and the end wait for the counting and go once each.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// These tests need no edit of player.json: they start from the sample room and move it on through
// the server's control requests, which change score and times while it runs.
class DevServerForestRewardsTest : public DevServerMapTest {
protected:
    static constexpr int LOLLIPOP = 1611;
    static constexpr int COINS = 1;

    // The check for the key comes first because operator[] on a const Json must not be used with a
    // key that is absent.
    static int Held(const Json& record, int id)
    {
        const std::string key = std::to_string(id);
        return record["items"].contains(key) ? record["items"][key].get<int>() : 0;
    }
    // Adds count to what the player holds. A failed ASSERT leaves only this helper, so the calling
    // test would go on.
    void Give(int id, int count)
    {
        ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(id), count}}}}).Status, 200);
    }
};

TEST_F(DevServerForestRewardsTest, APassStepNeedsItsScoreAndIsPaidOnce)
{
    ExpectRefused({{"score below the step", "forest_threshold_reward", {{"tid", 1}}}});
    Give(LOLLIPOP, 10);

    const Json paid = Command("forest_threshold_reward", {{"tid", 1}});
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    EXPECT_EQ(paid["drop"][0]["action"], "forest_threshold_reward");
    // The step pays in lollipops, 10 + 3 = 13, and reaching it does not use up the score.
    EXPECT_EQ(Held(Record(), LOLLIPOP), 13);
    // An ordinary step is named by tid, a premium one by ptid.
    ExpectRefused({{"the step again", "forest_threshold_reward", {{"tid", 1}}},
        {"a premium step without the pass", "forest_threshold_reward", {{"ptid", 1}}}});
}

TEST_F(DevServerForestRewardsTest, TheRewardsWaitForTheCountingAndTheEndTakesTheLollipopsAndLeavesTheRoom)
{
    ExpectRefused({{"room reward before the counting", "forest_reward", Json::object()},
        {"rating reward before the counting", "forest_rating_reward", Json::object()},
        {"end before the prize", "forest_end", Json::object()}});
    EXPECT_FALSE(Command("forest_rating", {{"type", 1}}).contains("error")) << "the rating answers at any time";

    const std::int64_t now = std::time(nullptr);
    // Both the end of play and the end of the counting now lie in the past, in that order, which
    // opens the rewards.
    ASSERT_EQ(Control("forest_times", {{"uid", Player.Uid}, {"etm", now - 20}, {"ctm", now - 10}}).Status, 200);
    Give(LOLLIPOP, 4);
    // The passed counting time is not enough for the end; the room reward has to be taken first.
    ExpectRefused({{"end before the room reward", "forest_end", Json::object()}});

    const int coins = Held(Record(), COINS);
    const Json reward = Command("forest_reward", Json::object());
    ASSERT_FALSE(reward.contains("error")) << reward.dump();
    EXPECT_EQ(Held(Record(), COINS), coins + 300) << "the band of place 3: level with the second's score, reached later";
    EXPECT_FALSE(Command("forest_rating_reward", Json::object()).contains("error"));
    ExpectRefused({{"room reward again", "forest_reward", Json::object()},
        {"rating reward again", "forest_rating_reward", Json::object()}});

    const Json end = Command("forest_end", Json::object());
    ASSERT_FALSE(end.contains("error")) << end.dump();
    EXPECT_EQ(end["drop"][0]["drop"][0]["id"], LOLLIPOP);
    // The end reports the loss as a negative drop, all 4 lollipops given above.
    EXPECT_EQ(end["drop"][0]["drop"][0]["cnt"], -4);
    const Json record = Record();
    EXPECT_EQ(Held(record, LOLLIPOP), 0);
    // Only Data goes; the forest entry itself remains. The rating, which answered before the
    // counting, is refused without it.
    EXPECT_FALSE(record["mini_games"]["forest"].contains("Data"));
    ExpectRefused({{"the rating after leaving", "forest_rating", {{"type", 1}}}});
}

} // namespace
