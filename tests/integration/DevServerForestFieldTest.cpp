// The development server's rules for the forest field over the wire: the
// first field and the next block, a boost on a cell and a cell's reward,
// each on the player's own field and refused where the player cannot act.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace devserver_wire;

// The sample player's forest room, where they are player "1"; the event's
// lollipop is item 1611, its boosts 1612-1614 and its first key 1615.
class DevServerForestFieldTest : public DevServerMapTest {
protected:
    static constexpr int LOLLIPOP = 1611;
    static constexpr int BOOST_1 = 1612;
    static constexpr int BOOST_2 = 1613;
    static constexpr int BOOST_3 = 1614;
    static constexpr int KEY_1 = 1615;
    static constexpr int CRYSTALS = 2;
    static constexpr int WHEAT = 10;

    // Gives the player's room entry the keys, before the server starts.
    void EditEntry(const std::function<void(Json& entry, Json& player)>& change)
    {
        // The entry is a reference into the same document as player, so what the callback writes
        // lands in player.json. A callback must not replace player's mini_games, or the entry
        // would refer to a value that is gone.
        Edit(Server.DataFolder() / "player.json", [&change](Json& player) {
            change(player["mini_games"]["forest"]["Data"]["players"]["1"], player);
        });
    }

    // The player's field as the event's section answers it.
    static const Json& FieldOf(const Json& answer) { return answer["global"]["forest"]["Data"]["players"]["1"]; }
    // Asks for the whole state with a fresh login, so it shows what the server kept and not what a
    // command answered. FieldOf refers into a temporary answer; returning Json by value copies the
    // field before that answer is destroyed.
    Json Field() { return FieldOf(Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First()); }
    Json Items() { return Record()["items"]; }
    // Types used in these tests: 1 is cleared, 2 rock, 3 weak grass and 4 strong grass. A cleared
    // cell has hp 0, weak grass 1 and untouched strong grass 2.
    static Json Cell(int type, int hp) { return {{"type", type}, {"hp", hp}}; }
};

TEST_F(DevServerForestFieldTest, TheFirstFieldHasItsFirst24ColumnsAndWaitsForThePlayerToClearTheWay)
{
    DevServerMapTest::SetUp();
    const Json made = Command("forest_map_gen", Json::object());
    ASSERT_FALSE(made.contains("error")) << made.dump();
    const Json& field = FieldOf(made);
    // Columns count from 0, so 24 of them end at 23; rows count from 1 to 5, both as string keys.
    EXPECT_EQ(field["last_coll"], 23);
    ASSERT_EQ(field["cell"].size(), 24u);
    std::set<int> types;
    std::set<int> rewards;
    for (int column = 0; column < 24; ++column) {
        const Json& rows = field["cell"][std::to_string(column)];
        ASSERT_EQ(rows.size(), 5u) << column;
        // Boosts are refused on rock, so a row without any keeps a way through the block open.
        EXPECT_NE(rows["3"]["type"], 2) << "the middle row has no rock, column " << column;
        for (const auto& [row, cell] : rows.items()) {
            types.insert(cell["type"].get<int>());
            if (cell.contains("reward")) {
                rewards.insert(cell["reward"]["type"].get<int>());
            }
        }
    }
    // Set equality works both ways: each of the three types must occur, and a new field may hold
    // no other, so no cell starts out cleared.
    EXPECT_EQ(types, (std::set<int>{2, 3, 4})) << "rock and both grasses";
    // Reward type 1 is lollipops, 5 a chest and 2 to 4 are trolls. One troll of whichever type is
    // enough.
    EXPECT_TRUE(rewards.count(1) && rewards.count(5) && (rewards.count(2) || rewards.count(3) || rewards.count(4)))
        << "lollipops, chests and trolls";
    EXPECT_EQ(Field()["cell"], field["cell"]) << "kept in the player's record";

    // The same command that made the first field now asks for the next block, which needs cleared
    // columns; last_coll has to stay at 23.
    EXPECT_TRUE(Command("forest_map_gen", Json::object()).contains("error")) << "nothing cleared yet";
    EXPECT_EQ(Field()["last_coll"], 23);
}

TEST_F(DevServerForestFieldTest, AClearedFieldGetsTheNextBlockAndKeeps24Columns)
{
    // Columns 0 to 16 are cleared and 17 to 23 still hold weak grass, so the player has got far
    // enough for a new block with old grass left ahead.
    EditEntry([](Json& entry, Json&) {
        entry["last_coll"] = 23;
        for (int column = 0; column < 24; ++column) {
            for (int row = 1; row <= 5; ++row) {
                // Column 16 becomes Cell(1, 0) and column 17 becomes Cell(3, 1).
                entry["cell"][std::to_string(column)][std::to_string(row)] = Cell(column < 17 ? 1 : 3, column < 17 ? 0 : 1);
            }
        }
    });
    DevServerMapTest::SetUp();

    const Json made = Command("forest_map_gen", Json::object());
    ASSERT_FALSE(made.contains("error")) << made.dump();
    const Json& field = FieldOf(made);
    // One block adds 8 columns: 23 + 8 = 31.
    EXPECT_EQ(field["last_coll"], 31);
    EXPECT_EQ(field["cell"].size(), 24u);
    // Keeping 24 columns up to 31 leaves 8 to 31, so 0 to 7 are dropped. Columns keep their
    // numbers and are not counted anew from 0.
    EXPECT_FALSE(field["cell"].contains("7")) << "column 7 has left the client's columns";
    EXPECT_EQ(field["cell"]["8"]["1"], Cell(1, 0)) << "the cleared columns stay cleared";
    // Grass not yet cleared must come through unchanged too; the new block only adds behind it.
    EXPECT_EQ(field["cell"]["20"]["1"], Cell(3, 1));
    EXPECT_TRUE(field["cell"].contains("31"));
}

TEST_F(DevServerForestFieldTest, NoBlockIsMadeOutsideThePlayTimeOrOutsideARoom)
{
    Edit(Server.DataFolder() / "player.json", [](Json& player) {
        // The end time belongs to the room's Data, not to the player's entry, hence the direct
        // edit.
        player["mini_games"]["forest"]["Data"]["etm"] = WallSecondsNow() - 10;
    });
    DevServerMapTest::SetUp();
    EXPECT_TRUE(Command("forest_map_gen", Json::object()).contains("error"));
    // A refused request must not leave a half-made field behind.
    EXPECT_FALSE(Field().contains("last_coll"));
}

// Column 0: strong grass, rock, cleared with a chest (a key for 3 crystals),
// cleared with a troll (more wheat than the player has, for 5 lollipops), cleared with nothing.
// Columns 1-4 grass and 5 weak grass behind it; the player holds two first
// boosts, one third boost and one key.
class DevServerForestMovesTest : public DevServerForestFieldTest {
protected:
    void SetUp() override
    {
        EditEntry([](Json& entry, Json& player) {
            entry["last_coll"] = 23;
            Json& cells = entry["cell"];
            // In a reward, in_items is what the player hands over and out_items what they receive:
            // row 3 takes one key and pays 3 crystals, row 4 wants 9999 wheat for 5 lollipops.
            cells["0"] = {{"1", Cell(4, 2)}, {"2", Cell(2, 0)},
                {"3", {{"type", 1}, {"hp", 0}, {"reward", {{"type", 5},
                    {"in_items", Json::array({{{"id", KEY_1}, {"cnt", 1}}})},
                    {"out_items", Json::array({{{"id", CRYSTALS}, {"cnt", 3}}})}}}}},
                {"4", {{"type", 1}, {"hp", 0}, {"reward", {{"type", 3},
                    {"in_items", Json::array({{{"id", WHEAT}, {"cnt", 9999}}})},
                    {"out_items", Json::array({{{"id", LOLLIPOP}, {"cnt", 5}}})}}}}},
                {"5", Cell(1, 0)}};
            // Four full columns of strong grass stand between the cleared cells of column 0 and
            // whatever lies further on, which puts column 5 out of reach.
            for (int column = 1; column <= 4; ++column) {
                for (int row = 1; row <= 5; ++row) {
                    cells[std::to_string(column)][std::to_string(row)] = Cell(4, 2);
                }
            }
            // Set after the loop, which would otherwise overwrite the cell and lose the reward. It
            // has no in_items, so only the grass on top keeps it from being taken.
            cells["1"]["1"]["reward"] = {{"type", 1}, {"out_items", Json::array({{{"id", LOLLIPOP}, {"cnt", 1}}})}};
            cells["5"]["1"] = Cell(3, 1);
            // Two first boosts, so that one is left after the successful move and the refusals
            // that follow cannot be put down to an empty stock.
            player["items"][std::to_string(BOOST_1)] = 2;
            player["items"][std::to_string(BOOST_3)] = 1;
            player["items"][std::to_string(KEY_1)] = 1;
        });
        DevServerMapTest::SetUp();
    }

    // Plays a boost on one cell and returns the raw answer; the caller has to check it for an
    // error.
    Json Clean(int column, int row, int item)
    {
        return Command("forest_map_clean", {{"c", column}, {"r", row}, {"item_id", item}});
    }
};

TEST_F(DevServerForestMovesTest, BoostsLowerReachableGrassAndAreTaken)
{
    // One first boost takes one hp, so strong grass goes from 2 to 1 and keeps its type; a second
    // would be needed to clear it.
    const Json lowered = Clean(0, 1, BOOST_1);
    ASSERT_FALSE(lowered.contains("error")) << lowered.dump();
    EXPECT_EQ(FieldOf(lowered)["cell"]["0"]["1"], Cell(4, 1));
    EXPECT_EQ(Changed(lowered)["items"][std::to_string(BOOST_1)], 1);

    // The lowest 64-bit column is there because even c - 1 overflows on it: the range has to be
    // checked before any neighbour is worked out.
    ExpectRefused({
        {"rock", "forest_map_clean", {{"c", 0}, {"r", 2}, {"item_id", BOOST_1}}},
        {"grass out of reach", "forest_map_clean", {{"c", 5}, {"r", 1}, {"item_id", BOOST_1}}},
        {"an empty cell", "forest_map_clean", {{"c", 0}, {"r", 5}, {"item_id", BOOST_1}}},
        {"a cell outside the field", "forest_map_clean", {{"c", 40}, {"r", 1}, {"item_id", BOOST_1}}},
        {"the lowest column there is", "forest_map_clean",
            {{"c", std::numeric_limits<std::int64_t>::min()}, {"r", 1}, {"item_id", BOOST_1}}},
        {"a boost the player lacks", "forest_map_clean", {{"c", 0}, {"r", 1}, {"item_id", BOOST_3}}},
        {"a boost never held", "forest_map_clean", {{"c", 0}, {"r", 1}, {"item_id", BOOST_2}}},
        {"no boost of the event", "forest_map_clean", {{"c", 0}, {"r", 1}, {"item_id", CRYSTALS}}},
        {"no row", "forest_map_clean", {{"c", 0}, {"item_id", BOOST_1}}},
        {"the third boost on grass", "forest_map_clean", {{"c", 0}, {"r", 1}, {"item_id", BOOST_3}}},
    });
    // After all the refusals the grass still has the 1 hp left by the successful move, and neither
    // boost has been used up.
    EXPECT_EQ(Field()["cell"]["0"]["1"], Cell(4, 1));
    EXPECT_EQ(Items()[std::to_string(BOOST_1)], 1);
    EXPECT_EQ(Items()[std::to_string(BOOST_3)], 1);
}

// The second and third boosts are played on an empty cell and work the cells
// around it, as the board plays them.
class DevServerForestAreaBoostsTest : public DevServerForestMovesTest {
protected:
    void SetUp() override
    {
        // This edit survives the parent's set-up, which assigns columns 0 to 5 one by one and
        // never replaces the whole cell object. It has to come first, because the parent's set-up
        // ends by running the base one.
        EditEntry([](Json& entry, Json& player) {
            // An empty cell is the right kind of target for an area boost, so here only the
            // distance can be the reason to refuse.
            entry["cell"]["7"]["1"] = Cell(1, 0);
            player["items"][std::to_string(BOOST_2)] = 1;
        });
        DevServerForestMovesTest::SetUp();
    }
};

TEST_F(DevServerForestAreaBoostsTest, TheThirdClearsTheGrassAroundAndTheSecondCutsAlongItsColumn)
{
    // Row 5 of column 0 is cleared and holds nothing. The boost works the cells next to it,
    // diagonals included, and takes strong grass from 2 hp to cleared in one go.
    const Json poisoned = Clean(0, 5, BOOST_3);
    ASSERT_FALSE(poisoned.contains("error")) << poisoned.dump();
    const Json& cells = FieldOf(poisoned)["cell"];
    EXPECT_EQ(cells["1"]["4"], Cell(1, 0)) << "strong grass up-right is cleared at once";
    EXPECT_EQ(cells["1"]["5"], Cell(1, 0));
    EXPECT_EQ(cells["0"]["4"]["reward"]["type"], 3) << "the troll beside it stays";
    EXPECT_EQ(cells["1"]["3"], Cell(4, 2)) << "two rows away is out of its reach";
    EXPECT_EQ(Changed(poisoned)["items"][std::to_string(BOOST_3)], 0);

    // Up from column 1's bottom: through the cleared cell, into the strong grass, which stops it.
    const Json mown = Clean(1, 5, BOOST_2);
    ASSERT_FALSE(mown.contains("error")) << mown.dump();
    // This relies on the third boost played before: it cleared rows 5 and 4 of column 1. The cut
    // starts on row 5, passes row 4, takes one hp off row 3 (2 to 1) and ends there, so row 2
    // keeps its 2.
    EXPECT_EQ(FieldOf(mown)["cell"]["1"]["3"], Cell(4, 1));
    EXPECT_EQ(FieldOf(mown)["cell"]["1"]["2"], Cell(4, 2));
    EXPECT_EQ(Changed(mown)["items"][std::to_string(BOOST_2)], 0);
}

TEST_F(DevServerForestAreaBoostsTest, AnAreaBoostOnGrassOrOutOfReachIsRefused)
{
    // The player holds one of each area boost, so these refusals come from the cell chosen and not
    // from a missing item.
    ExpectRefused({
        {"the second boost on grass", "forest_map_clean", {{"c", 0}, {"r", 1}, {"item_id", BOOST_2}}},
        {"the second boost on a rock", "forest_map_clean", {{"c", 0}, {"r", 2}, {"item_id", BOOST_2}}},
        {"an empty cell out of reach", "forest_map_clean", {{"c", 7}, {"r", 1}, {"item_id", BOOST_3}}},
    });
    EXPECT_EQ(Items()[std::to_string(BOOST_2)], 1);
    EXPECT_EQ(Items()[std::to_string(BOOST_3)], 1);
}

TEST_F(DevServerForestMovesTest, AClearedCellsRewardIsSettledOnce)
{
    const int crystals = Items()[std::to_string(CRYSTALS)].get<int>();
    // The chest is a trade: the player's only key goes and 3 crystals come.
    const Json taken = Command("forest_map_reward", {{"c", 0}, {"r", 3}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(Changed(taken)["items"][std::to_string(KEY_1)], 0);
    EXPECT_EQ(Changed(taken)["items"][std::to_string(CRYSTALS)], crystals + 3);
    // A settled reward stays in the cell with type 0 instead of being removed, and that is what
    // refuses a second claim.
    EXPECT_EQ(FieldOf(taken)["cell"]["0"]["3"]["reward"]["type"], 0);

    // The reward in column 1 exists and costs nothing, but its cell is still grass: a reward can
    // be taken only once the cell is cleared.
    ExpectRefused({
        {"the same reward again", "forest_map_reward", {{"c", 0}, {"r", 3}}},
        {"a troll's wish the player cannot grant", "forest_map_reward", {{"c", 0}, {"r", 4}}},
        {"a cell without a reward", "forest_map_reward", {{"c", 0}, {"r", 5}}},
        {"a reward under grass", "forest_map_reward", {{"c", 1}, {"r", 1}}},
        {"no column", "forest_map_reward", {{"r", 3}}},
    });

    // With del the reward is settled without its trade, so the 9999 wheat the player lacks no
    // longer matter.
    const Json givenUp = Command("forest_map_reward", {{"c", 0}, {"r", 4}, {"del", 1}});
    ASSERT_FALSE(givenUp.contains("error")) << givenUp.dump();
    EXPECT_EQ(FieldOf(givenUp)["cell"]["0"]["4"]["reward"]["type"], 0);
    // The set-up gives no lollipops, so an entry could appear here only if the troll's 5 had been
    // paid.
    EXPECT_FALSE(Items().contains(std::to_string(LOLLIPOP))) << "nothing paid for a reward given up";
    EXPECT_EQ(Items()[std::to_string(CRYSTALS)], crystals + 3);
}

} // namespace
