// The development server's season starts on the sample player: the test's
// catalogue sells season 1 as offer 601, season 2 as the sample's running
// pass 501 and season 3 as offer 603. Season 1 was played and left at 40 of
// its 60 tokens; it continues for three days at a price in coins (the player
// holds 1500).

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Patches the season table and the player file, starts the server on them, then sends actioninit
// through Init. A granted request is checked in the changes its answer carries, and what the
// player is left with is read back through Record. The continue price enters through the
// constructor, so the derived fixture runs the same scenario at another price.
class DevServerFarmerPassSeasonTest : public DevServerMapTest {
protected:
    explicit DevServerFarmerPassSeasonTest(int continuePrice = 200) : _continuePrice(continuePrice) {}

    void SetUp() override
    {
        Edit(Server.DataFolder() / "static" / "fp_seasons.json", [](Json& seasons) {
            seasons["1"]["action"] = 601;
            seasons["3"] = Json{{"id", 3}, {"#id", "pirate"}, {"action", 603}, {"active", 1}};
        });
        Edit(Server.DataFolder() / "player.json", [this](Json& player) {
            player["action"]["501"]["ttl"] = 100;
            // The run time is in seconds: 3 * 86400 = 259200. The price is _continuePrice of item
            // 1, the coins.
            player["action"]["601"] = Json{{"type", "fp"}, {"ttl", 100}, {"res_need", 60}, {"res_last", 40},
                {"init_tm", 3 * 86400}, {"init_its", {{"id", 1}, {"cnt", _continuePrice}}}};
        });
        // The base starts the server, which reads both files then, so the edits must come first.
        DevServerMapTest::SetUp();
    }

    Json Init(int offerId) { return Command("actioninit", {{"aid", offerId}, {"car_order", 2}}); }

private:
    int _continuePrice;
};

class DevServerFarmerPassExpensiveSeasonTest : public DevServerFarmerPassSeasonTest {
protected:
    // 5000 is more than the 1500 coins held, so the price alone stands in the way.
    DevServerFarmerPassExpensiveSeasonTest() : DevServerFarmerPassSeasonTest(5000) {}
};

TEST_F(DevServerFarmerPassSeasonTest, ANewSeasonGetsAFreshTrack)
{
    const Json answer = Init(603);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json pass = Changed(answer)["action"]["603"];
    EXPECT_EQ(pass["id"], 603);
    EXPECT_EQ(pass["type"], "fp");
    EXPECT_EQ(pass["season"], 3);
    EXPECT_GT(pass.value("ttl", 0), 0) << "the season counts as played";
    EXPECT_EQ(pass["stage"].size(), 6u);
    EXPECT_EQ(pass["stage"]["1"]["t"], 5);
    // The first Init made 603 the running pass, so the same request now has to fail.
    EXPECT_TRUE(Init(603).contains("error")) << "a running season does not start again";
}

TEST_F(DevServerFarmerPassSeasonTest, ASeasonNeitherNewNorLeftUnfinishedIsRefused)
{
    EXPECT_TRUE(Init(501).contains("error")) << "the running sample pass";
    EXPECT_TRUE(Init(777).contains("error")) << "no season sells that offer";
}

TEST_F(DevServerFarmerPassSeasonTest, AnUnfinishedSeasonContinuesForItsPrice)
{
    const Json answer = Init(601);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json pass = Changed(answer)["action"]["601"];
    EXPECT_EQ(pass["id"], 601);
    EXPECT_EQ(pass["res_need"], 0) << "nothing is left over while it runs again";
    EXPECT_EQ(pass["res_last"], 40);
    EXPECT_TRUE(pass.contains("stage"));
    // 1500 coins less the price of 200 leaves 1300.
    EXPECT_EQ(Record()["items"]["1"], 1300);
}

TEST_F(DevServerFarmerPassExpensiveSeasonTest, ContinuingWithTooFewCoinsIsRefusedAndTakesNothing)
{
    EXPECT_TRUE(Init(601).contains("error"));
    const Json record = Record();
    EXPECT_EQ(record["items"]["1"], 1500);
    // Without a stage the track was not started, which the coin count alone would not show.
    EXPECT_FALSE(record["action"]["601"].contains("stage"));
}

} // namespace
