// The party forest's field: the window of 24 server columns, its move by one
// block when the last column grows, the player's local hits against the
// server's healths, the links of balks and boulders, and a tool's local effect.

#include "game/User/Offers/Party/PartyForestFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Offers/Party/PartyForestCellType.h"

#include "engine/core/Disposable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records are applied through the forest fixture's Apply and Map, and cells are read by window
// column and row, both counted from 0, while the server counts both from 1.
class PartyForestFieldTest : public test::PartyForestFixture {
protected:
    PartyForestFieldTest()
    {
        _updates = Field().OnCellsUpdated.Subscribe([this](bool wasShift) { Updates.push_back(wasShift); });
    }

    std::shared_ptr<Item> Tool(int id) const { return Game::Static->Items->Get(id); }

    // One entry for each raise of OnCellsUpdated, true when the field moved by a block.
    std::vector<bool> Updates;

private:
    engine::Disposable _updates;
};

TEST_F(PartyForestFieldTest, TheWindowShowsTheLast24ServerColumns)
{
    Apply(Map(24, R"("1": [2, 3, 5, 1, 1], "24": [1, 1, 1, 1, 6])", R"("1": [1, 2, 0, 0, 0])"));
    EXPECT_EQ(Field().LastColl, 24);
    // Window column 0 is the last server column less 23, here 24 - 23 = 1.
    EXPECT_EQ(Cell(0, 0).ServerCol, 1);
    EXPECT_EQ(Cell(0, 0).ServerRow, 1);
    EXPECT_EQ(Cell(23, 4).ServerCol, 24);
    EXPECT_EQ(Cell(23, 4).ServerRow, 5);
    EXPECT_EQ(Cell(0, 1).CellType, PartyForestCellType::GRASS_2);
    EXPECT_EQ(Cell(0, 1).Hp, 2);
    EXPECT_TRUE(Cell(0, 2).IsRock());
    EXPECT_TRUE(Cell(23, 4).IsBoulder());
    EXPECT_EQ(Updates, std::vector<bool>{false}) << "a first map does not move the field";
}

TEST_F(PartyForestFieldTest, AGrowingLastColumnMovesTheFieldByOneBlock)
{
    Apply(Map(24, R"("9": [5, 5, 5, 5, 5], "24": [2, 2, 2, 2, 2])"));
    // Drops the entry of the first map, so that only the move is left to check.
    Updates.clear();
    Apply(Map(32, R"("32": [3, 3, 3, 3, 3])"));
    EXPECT_EQ(Updates, std::vector<bool>{true});
    // The last column grew from 24 to 32, a block of 8, so the window now begins at 32 - 23 = 9.
    // What was at window column c is now at c - 8: server column 24 went from 23 to 15.
    EXPECT_EQ(Cell(0, 0).ServerCol, 9);
    EXPECT_TRUE(Cell(0, 3).IsRock()) << "server column 9 moved to the window's first column";
    EXPECT_EQ(Cell(15, 0).CellType, PartyForestCellType::GRASS_1) << "column 24 now at window column 15";
    EXPECT_EQ(Cell(16, 0).ServerCol, 25);
    EXPECT_TRUE(Cell(16, 0).IsEmpty()) << "the new block starts cleared";
    EXPECT_EQ(Cell(23, 2).CellType, PartyForestCellType::GRASS_2) << "and then takes the record";
}

TEST_F(PartyForestFieldTest, AFirstShortMapLeavesTheColumnsBeforeTheFirstEmpty)
{
    // With 16 as the last column the window begins at 16 - 23 = -7, and server column 1 lands at
    // window column 8. The record also fills column 0, which lies inside the window at 7.
    Apply(Map(16, R"("1": [2, 2, 2, 2, 2], "0": [5, 5, 5, 5, 5])"));
    EXPECT_EQ(Cell(0, 0).ServerCol, -7);
    EXPECT_EQ(Cell(7, 0).ServerCol, 0);
    EXPECT_EQ(Cell(8, 0).ServerCol, 1);
    // Columns -7 to -1 are not in the record and stay empty; only window column 7 has the rocks
    // sent for column 0.
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(Cell(col, 0).CellType, col == 7 ? PartyForestCellType::ROCK : PartyForestCellType::EMPTY) << col;
    }
    EXPECT_EQ(Cell(8, 4).CellType, PartyForestCellType::GRASS_1);
}

TEST_F(PartyForestFieldTest, ALocalHitStandsUntilTheServerCatchesUp)
{
    Apply(Map(24, R"("1": [2, 1, 1, 1, 1])", R"("1": [3, 0, 0, 0, 0])"));
    // The reference is kept across the records below, which works because the window does not move
    // and its cells are updated in place.
    PartyForestFieldCell& grass = Cell(0, 0);
    // Takes the health from 3 to 2 here only; no server record has shown it yet.
    grass.AffectByBoost(Tool(SAW));
    EXPECT_EQ(grass.Hp, 2);
    Apply(Map(24, R"("1": [2, 1, 1, 1, 1])", R"("1": [3, 0, 0, 0, 0])"));
    EXPECT_EQ(grass.Hp, 2) << "the server has not seen the hit yet";
    // The server's 1 is below the local 2, so it wins, whereas the 3 above was ignored: the lower
    // health stands.
    Apply(Map(24, R"("1": [2, 1, 1, 1, 1])", R"("1": [1, 0, 0, 0, 0])"));
    EXPECT_EQ(grass.Hp, 1);
}

TEST_F(PartyForestFieldTest, AToolsLocalEffectFollowsTheTool)
{
    struct Case {
        const char* name;
        int type, hp, tool;
        int expectedType, expectedHp;
    };
    const int other = BLUE_KEY;
    // Each row gives type, health and tool, then the type and health expected. Type 1 is a cleared
    // cell, so a hit on the last point changes the type as well as the health. Types 4, 5 and 6
    // ignore the tools altogether.
    const Case cases[] = {{"tool 1 hits", 2, 2, SAW, 2, 1}, {"tool 2 hits its last point", 3, 1, AXE, 1, 0},
        {"tool 3 clears", 3, 5, BOMB, 1, 0}, {"another item clears grass without health", 2, 0, other, 1, 0},
        {"another item leaves health", 2, 2, other, 2, 2}, {"a rock stays", 5, 2, BOMB, 5, 2},
        {"a balk stays", 4, 1, SAW, 4, 1}, {"a boulder stays", 6, 1, AXE, 6, 1}};
    for (const Case& c : cases) {
        // A cell outside the field's own set, new for each case, so no earlier hit carries over.
        PartyForestFieldCell cell(0, 0, 1, 1, &Field());
        cell.CellType = c.type;
        cell.Hp = c.hp;
        cell.AffectByBoost(Tool(c.tool));
        EXPECT_EQ(cell.CellType, c.expectedType) << c.name;
        EXPECT_EQ(cell.Hp, c.expectedHp) << c.name;
    }
}

TEST_F(PartyForestFieldTest, BalksAndBouldersLinkToTheirTopLeftCell)
{
    // Column 1: a vertical balk in rows 1-2; columns 1-3 row 4: a row of three balks;
    // columns 5-6 rows 1-2: a boulder; columns 8-9 rows 1-2: a boulder missing its lower right.
    Apply(Map(24, R"("1": [7, 7, 1, 4, 1], "2": [1, 1, 1, 4, 1], "3": [1, 1, 1, 4, 1],
        "5": [6, 6, 1, 1, 1], "6": [6, 6, 1, 1, 1], "8": [6, 6, 1, 1, 1], "9": [6, 1, 1, 1, 1])"));
    EXPECT_EQ(Cell(0, 1).Master, &Cell(0, 0));
    ASSERT_TRUE(Cell(0, 0).Slaves);
    EXPECT_EQ(*Cell(0, 0).Slaves, std::vector<PartyForestFieldCell*>{&Cell(0, 1)});

    EXPECT_EQ(Cell(1, 3).Master, &Cell(0, 3));
    // To reach the first balk of a row, Master has to be followed step by step: from column 2 to
    // 1, then to 0.
    EXPECT_EQ(Cell(2, 3).Master, &Cell(1, 3)) << "the third chains to the second";
    EXPECT_EQ(Cell(0, 3).Master, nullptr);

    ASSERT_TRUE(Cell(4, 0).Slaves);
    // The slaves come in a fixed order: the cell to the right, the one below, then the diagonal
    // one.
    EXPECT_EQ(*Cell(4, 0).Slaves, (std::vector<PartyForestFieldCell*>{&Cell(5, 0), &Cell(4, 1), &Cell(5, 1)}));
    EXPECT_EQ(Cell(5, 1).Master, &Cell(4, 0));

    // Three of four boulder cells form no boulder, so none of them is linked.
    EXPECT_FALSE(Cell(7, 0).Slaves);
    EXPECT_EQ(Cell(8, 0).Master, nullptr);

    // The balks in rows 1 and 2 become cleared cells, and both ends of the link must go, or the
    // slave would keep pointing at a cell that is no longer a balk.
    Apply(Map(24, R"("1": [1, 1, 1, 4, 1])"));
    EXPECT_FALSE(Cell(0, 0).Slaves) << "a cleared balk lets its slave go";
    EXPECT_EQ(Cell(0, 1).Master, nullptr);
}

TEST_F(PartyForestFieldTest, ACellsRecordDescribesItAlone)
{
    // Rewards are keyed by server column, then by row: "3" and "2" mean window cell (2, 1).
    Apply(Map(24, R"("3": [1, 2, 1, 1, 1])", R"("3": [0, 4, 0, 0, 0])",
        R"({"3": {"2": {"type": 7, "out_items": [{"id": 1853, "cnt": 2}]}}})"));
    UserStoryOfferPartyHawaii other(1552);
    // The second forest needs a window that holds server column 3 before the single cell's record
    // can land in it.
    PartyForestData window;
    window.LastColl = 24;
    other.Forest->Update(&window);
    const PartyForestData record = Cell(2, 1).DoData();
    other.Forest->Update(&record);
    // Cells are stored column by column, so the index is column times NUM_ROWS plus row.
    const auto& copy = *other.Forest->PartyField()->PartyCell(2 * PartyForestField::NUM_ROWS + 1);
    EXPECT_EQ(copy.CellType, PartyForestCellType::GRASS_1);
    EXPECT_EQ(copy.Hp, 4);
    EXPECT_EQ(copy.RewardType, 7);
    ASSERT_TRUE(copy.OutItems);
    EXPECT_EQ(copy.OutItems->front().Count, 2);
    // The reward had only "out_items", so the other list stays unset instead of becoming empty.
    EXPECT_FALSE(copy.InItems);
}

} // namespace
