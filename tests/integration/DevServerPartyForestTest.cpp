// The development server's rules for the party forest over the wire: the
// first map and the refused early next one, the three tools and their
// refusals, a cell's reward paid once, and the chests and packs with their
// prices, waits and the advert's double.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace devserver_wire;

// The sample Hawaii party (offer 1551) with its forest section; the tools are
// items 1850-1852, the blue candy 1853, the blue key 1855 and the flower 1857.
class DevServerPartyForestTest : public DevServerMapTest {
protected:
    static constexpr int PARTY = 1551;
    // Requests name a tool by number and not by item: the tests see tool 1 spend a `SAW`, and tool
    // 3 is refused once the `BOMB` stock has been used.
    static constexpr int SAW = 1850;
    static constexpr int AXE = 1851;
    static constexpr int BOMB = 1852;
    static constexpr int BLUE_CANDY = 1853;
    static constexpr int BLUE_KEY = 1855;
    static constexpr int FLOWER = 1857;

    // The party's id is written into a copy and replaces any `id` already there, so a request for
    // another party has to be built without this helper.
    Json Forest(const Json& request)
    {
        Json full = request;
        full["id"] = PARTY;
        return full;
    }
    // Takes the first user of the answer and returns a reference into it, so the answer must be a
    // named object that outlives the result.
    static const Json& ForestOf(const Json& answer) { return answer["users"].begin().value()["story_actions"][std::to_string(PARTY)]["forest"]; }
    // Each call asks for the record anew, so a count needed for a before-and-after comparison must
    // be stored before the command is sent.
    int Held(int item) { return Record()["items"].value(std::to_string(item), 0); }
    // Columns are object keys counted from 1, while the rows of a column are an array counted from
    // 0. Column 1, row 3 is therefore `type["1"][2]`.
    static int Kind(const Json& forest, int column, int row) { return forest["map"]["type"][std::to_string(column)][row - 1]; }
    static int Health(const Json& forest, int column, int row) { return forest["map"]["hp"][std::to_string(column)][row - 1]; }
};

TEST_F(DevServerPartyForestTest, TheFirstMapIsDealtAndTheNextWaitsForTheWayPastColumn16)
{
    DevServerMapTest::SetUp();
    const Json made = Command("party_forest_map_gen", Forest(Json::object()));
    ASSERT_FALSE(made.contains("error")) << made.dump();
    const Json& forest = ForestOf(made);
    // The last column's number equals the count of columns, so the first map spans 1 to 24.
    EXPECT_EQ(forest["last_coll"], 24);
    EXPECT_EQ(forest["map"]["type"].size(), 24u);
    EXPECT_EQ(Kind(forest, 1, 3), 1) << "the entrance is cleared";
    // What the first visit's tutorial walks: grass for the first tool, cleared
    // ground for the other two, and candies under the grass it picks up from.
    struct Cell {
        int Column, Row, Kind, Health;
        bool Candy;
    };
    // The values are column, row, kind, health and candy. Kind 2 with health 1 is grass that one
    // point clears, and kind 1 with health 0 is cleared ground.
    const Cell tutorial[] = {{2, 1, 2, 1, false}, {5, 3, 2, 1, false}, {2, 4, 1, 0, false}, {4, 4, 1, 0, false},
        {1, 4, 1, 0, false}, {3, 3, 2, 1, true}, {2, 3, 2, 1, true}, {4, 3, 2, 1, true}};
    for (const Cell& cell : tutorial) {
        const std::string where = std::to_string(cell.Column) + ", " + std::to_string(cell.Row);
        EXPECT_EQ(Kind(forest, cell.Column, cell.Row), cell.Kind) << where;
        EXPECT_EQ(Health(forest, cell.Column, cell.Row), cell.Health) << where;
        // A column without rewards may be absent from `map_reward`. The empty default then makes
        // `contains` answer false, which is what the cells without candy expect.
        const Json& column = forest["map_reward"].value(std::to_string(cell.Column), Json::object());
        EXPECT_EQ(column.contains(std::to_string(cell.Row)), cell.Candy) << where;
        if (cell.Candy) {
            // The candy alternates by column: 2 and 4 hold item 1853, and 3 holds 1853 + 1 = 1854.
            EXPECT_EQ(column[std::to_string(cell.Row)]["out_items"][0].value("id", 0), cell.Column % 2 == 0 ? BLUE_CANDY : BLUE_CANDY + 1)
                << where;
        }
    }
    EXPECT_EQ(forest["chests"].begin().value()["in_items"][0].value("id", 0), BLUE_KEY) << "a key chest first";
    // This repeats the request that made the first map, so a second call neither deals the map
    // again nor moves on early.
    EXPECT_TRUE(Command("party_forest_map_gen", Forest(Json::object())).contains("error")) << "nothing cleared past 16";
    EXPECT_TRUE(Command("party_forest_map_gen", Json{{"id", 9999}}).contains("error")) << "no such party";
}

TEST_F(DevServerPartyForestTest, EachToolClearsItsShapeAndIsRefusedOnARockOrWithoutTheTool)
{
    DevServerMapTest::SetUp();
    ASSERT_FALSE(Command("party_forest_map_gen", Forest(Json::object())).contains("error"));
    // Read before the first use, as the baseline for the one saw spent below.
    const int saws = Held(SAW);
    // Column 1: grass of health 1, 2, 3, 3, 1 around the cleared entrance in row 3.
    const Json hit = Command("party_forest_map_clean", Forest({{"c", 1}, {"r", 1}, {"tool", 1}}));
    ASSERT_FALSE(hit.contains("error")) << hit.dump();
    // The hit is aimed at row 1, yet row 2 loses its point too, going from 2 to 1. One saw pays
    // for the whole shape and not for each cell.
    EXPECT_EQ(Health(ForestOf(hit), 1, 2), 1) << "tool 1 takes one point";
    EXPECT_EQ(Held(SAW), saws - 1);

    const Json line = Command("party_forest_map_clean", Forest({{"c", 1}, {"r", 2}, {"tool", 2}}));
    ASSERT_FALSE(line.contains("error")) << line.dump();
    // The request names row 2, but rows 1 to 5 must come out cleared, so the named row does not
    // limit this tool's reach.
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(Kind(ForestOf(line), 1, row), 1) << "tool 2 clears the column, row " << row;
    }
    // Columns 6 and 7 of row 4 are a balk; tool 3 on column 5 reaches column 6 and takes the balk whole.
    const Json area = Command("party_forest_map_clean", Forest({{"c", 5}, {"r", 3}, {"tool", 3}}));
    ASSERT_FALSE(area.contains("error")) << area.dump();
    EXPECT_EQ(Kind(ForestOf(area), 5, 5), 5) << "the area leaves its rock";
    EXPECT_EQ(Kind(ForestOf(area), 6, 4), 1);
    // Column 7 is two away from the target. Row 4 goes there only as the other half of the balk,
    // while row 3 in the same column stays.
    EXPECT_EQ(Kind(ForestOf(area), 7, 4), 1) << "the balk goes as one piece";
    EXPECT_NE(Kind(ForestOf(area), 7, 3), 1) << "outside the area";

    EXPECT_TRUE(Command("party_forest_map_clean", Forest({{"c", 2}, {"r", 0}, {"tool", 4}})).contains("error")) << "no fourth tool";
    EXPECT_TRUE(Command("party_forest_map_clean", Forest({{"c", 40}, {"r", 0}, {"tool", 1}})).contains("error")) << "outside the field";
    // The count is read once, so the loop sends one use for each bomb left. The answers are not
    // checked, because the loop is there just to empty the stock for the refusal that follows.
    for (int i = Held(BOMB); i > 0; --i) {
        Command("party_forest_map_clean", Forest({{"c", 10}, {"r", 2}, {"tool", 3}}));
    }
    EXPECT_TRUE(Command("party_forest_map_clean", Forest({{"c", 12}, {"r", 2}, {"tool", 3}})).contains("error")) << "no tool left";
}

TEST_F(DevServerPartyForestTest, ACellsRewardIsPaidOnceAndOnlyOnClearedGround)
{
    DevServerMapTest::SetUp();
    ASSERT_FALSE(Command("party_forest_map_gen", Forest(Json::object())).contains("error"));
    const int candies = Held(BLUE_CANDY);
    // Both cells lie in column 1. Row 5 is still uncleared, while row 3 is the entrance, cleared
    // from the start, so its reward can be taken without using a tool.
    EXPECT_TRUE(Command("party_forest_map_reward", Forest({{"c", 1}, {"r", 5}})).contains("error")) << "still grass";
    const Json paid = Command("party_forest_map_reward", Forest({{"c", 1}, {"r", 3}}));
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    EXPECT_EQ(Held(BLUE_CANDY), candies + 1);
    EXPECT_TRUE(Command("party_forest_map_reward", Forest({{"c", 1}, {"r", 3}})).contains("error")) << "paid once";
}

TEST_F(DevServerPartyForestTest, ChestsWaitAfterOpeningAndPacksSellByTheirKind)
{
    DevServerMapTest::SetUp();
    // No map is generated in this test: chests and packs are served without one.
    const int keys = Held(BLUE_KEY);
    const int saws = Held(SAW);
    const Json opened = Command("party_forest_chest", Forest({{"chest", 1}}));
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    EXPECT_EQ(Held(BLUE_KEY), keys - 1);
    EXPECT_EQ(Held(SAW), saws + 3);
    // The defaults are chosen to fail: a missing `tm` reads as 0 here, which is not above 0, and
    // as -1 after the speed-up, which is not 0.
    EXPECT_GT(ForestOf(opened)["chests"]["1"].value("tm", 0), 0);
    EXPECT_TRUE(Command("party_forest_chest", Forest({{"chest", 1}})).contains("error")) << "its wait runs";
    EXPECT_TRUE(Command("party_forest_chest", Forest({{"chest", 2}})).contains("error")) << "no pink key";
    // The speed-up sets the wait to 0, and a chest whose wait is 0 has nothing left to shorten, so
    // a repeat is refused.
    const Json sped = Command("party_forest_chest_speedup", Forest({{"chest", 1}}));
    ASSERT_FALSE(sped.contains("error")) << sped.dump();
    EXPECT_EQ(ForestOf(sped)["chests"]["1"].value("tm", -1), 0);
    EXPECT_TRUE(Command("party_forest_chest_speedup", Forest({{"chest", 1}})).contains("error")) << "no wait to skip";

    const int axes = Held(AXE);
    // The free pack holds one axe, and the request with `adp_id` gives 1 * 2 = 2. Even the doubled
    // pack starts the cooldown that refuses the next request.
    const Json doubled = Command("party_forest_pack", Forest({{"pack", 1}, {"adp_id", 31}}));
    ASSERT_FALSE(doubled.contains("error")) << doubled.dump();
    EXPECT_EQ(Held(AXE), axes + 2) << "the advert doubles the free pack";
    EXPECT_TRUE(Command("party_forest_pack", Forest({{"pack", 1}})).contains("error")) << "the free pack's cooldown";
    const Json bought = Command("party_forest_pack", Forest({{"pack", 2}}));
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    // Pack 2 takes the whole stock of flowers, so its second purchase fails for lack of them.
    EXPECT_EQ(Held(FLOWER), 0);
    EXPECT_TRUE(Command("party_forest_pack", Forest({{"pack", 2}})).contains("error")) << "no flowers left";
    EXPECT_TRUE(Command("party_forest_pack", Forest({{"pack", 3}})).contains("error")) << "real money only through payment";
}

} // namespace
