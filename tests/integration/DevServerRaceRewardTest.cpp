// The development server's race rewards for the sample player: community 7
// races in league 1, whose threshold rows need 100, 300 and 600 points; here
// the community holds 350, so rows 1 and 2 are reached, and each row offers
// two items. Mixing costs the league's 3 crystals; the player holds 25.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

namespace {

class DevServerRaceRewardTest : public DevServerMapTest {
protected:
    // The player file is changed before the base SetUp runs, so that the player it brings already
    // has the points and the open rows.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["global"]["reces"]["cmmnt"]["7"]["res"] = 350;
            // An "end" of 0 marks a row not taken yet. The counts differ from row to row, so a
            // payout tells which row and which of its two items it came from.
            player["global"]["cmmnt"]["tasks"]["rwrd"]["t"] = Json::parse(R"([
                {"end": 0, "its": [{"id": 1, "cnt": 50}, {"id": 2, "cnt": 2}]},
                {"end": 0, "its": [{"id": 1, "cnt": 80}, {"id": 2, "cnt": 4}]},
                {"end": 0, "its": [{"id": 1, "cnt": 200}, {"id": 2, "cnt": 9}]}])");
        });
        DevServerMapTest::SetUp();
    }

    // The rows come back in the answer's "global" part, while the items are read through Changed.
    Json Rows(const Json& answer) const { return answer["global"]["cmmnt"]["tasks"]["rwrd"]["t"]; }
};

TEST_F(DevServerRaceRewardTest, TheThresholdRewardPaysTheMarkedItemOfEachReachedRowOnce)
{
    // Row 2 offers two items, so place 3 does not exist. Row 1's valid choice must not be paid
    // either, or the next command would find that row taken.
    ExpectRefused({
        {"a place the row lacks", "cmmntrwrdthr", {{"its", "1|3"}}},
    });
    // The fields stand for the rows in order and hold a place counted from 1: row 1 gives its
    // first item, 50 coins, and row 2 its second, 4 crystals.
    const Json taken = Command("cmmntrwrdthr", {{"its", "|2"}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(taken["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 50}, {"id": 2, "cnt": 4}])"))
        << "an empty field takes the row's first item";
    EXPECT_EQ(Changed(taken)["items"]["1"], 1500 + 50);
    EXPECT_EQ(Changed(taken)["items"]["2"], 25 + 4);
    EXPECT_EQ(Rows(taken)[0]["end"], 1);
    EXPECT_EQ(Rows(taken)[1]["end"], 1);
    EXPECT_EQ(Rows(taken)[2]["end"], 0) << "not reached";
    EXPECT_TRUE(Command("cmmntrwrdthr", {{"its", "1|1"}}).contains("error")) << "taken already";
}

TEST_F(DevServerRaceRewardTest, AMixChangesTheUnmarkedOpenRowsForItsPriceAndKeepsTheMarkedOne)
{
    // Only the middle field is filled, so row 2 is kept while rows 1 and 3 are drawn anew, row 3
    // although it is not reached. Every row began with item 1 in first place, so a 2 there shows a
    // new draw.
    const Json mixed = Command("cmmntgenrwrd2", {{"skip", "|2|"}});
    ASSERT_FALSE(mixed.contains("error")) << mixed.dump();
    // The price is taken once for the whole mix, not for each of the two rows it changes.
    EXPECT_EQ(Changed(mixed)["items"]["2"], 25 - 3);
    EXPECT_EQ(Rows(mixed)[0]["its"][0]["id"], 2) << "unmarked: drawn anew";
    EXPECT_EQ(Rows(mixed)[1]["its"][0]["id"], 1) << "marked: kept";
    EXPECT_EQ(Rows(mixed)[2]["its"][0]["id"], 2);
    // A mix leaves the rows open: the reward can still be taken afterwards.
    EXPECT_EQ(Rows(Command("cmmntrwrdthr", {{"its", "1|1"}}))[0]["end"], 1);
}

} // namespace
