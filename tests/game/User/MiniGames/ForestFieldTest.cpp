// The forest field: filling the 24 columns from the player's record, the
// scroll by one block when the server adds one, the links between neighbours,
// reachability from the left edge, and the player's boosts against the
// server's later records.

#include "game/User/MiniGames/ForestFieldFixture.h"

#include "User/MiniGames/ForestCellType.h"
#include "User/MiniGames/ForestRewardType.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ForestFieldTest : public test::ForestFieldFixture {
protected:
    // Rock everywhere but an empty corridor along row 2 from column 0 to `end` - 1, and
    // grass of 1 hit point at `end`.
    static Rows Corridor(int end)
    {
        Rows rows;
        for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
            rows[row] = std::string(ForestField::MAX_COLUMNS, '#');
        }
        // The replacement has the same length as what it replaces, so the row stays 24 wide. `end`
        // must be below MAX_COLUMNS for the grass to have a place. Corridor(5) gives row 2 as five
        // dots, a 'g' and then rock.
        rows[2].replace(0, end, std::string(end, '.'));
        rows[2][end] = 'g';
        return rows;
    }

    // Boosts are numbered from 1 here, as in Boost1Item, while the array starts at 0.
    void Boost(int col, int row, int boost) { Cell(col, row).AffectByBoost(Forest.Boosts[boost - 1]); }
};

// Three blocks of 8 columns. The blanks in the fourth row are cells that the record does not name,
// which is how the first test checks that such cells are empty.
const test::ForestRows FIRST_BLOCKS = {
    "........gggggggg#GGGGGGG",
    "........GGGGGGGG#ggggggg",
    "........########........",
    "        ................",
    "#.......gGgGgGgG.g.g.g.g",
};

TEST_F(ForestFieldTest, TheFirstRecordFillsTheColumnsWithoutAShift)
{
    EXPECT_TRUE(Field.NeedGenerateMap()) << "nothing generated yet";
    Apply(23, 0, FIRST_BLOCKS);

    EXPECT_EQ(Drawn(0, 23), "........gggggggg#GGGGGGG\n"
                            "........GGGGGGGG#ggggggg\n"
                            "........########........\n"
                            "........................\n"
                            "#.......gGgGgGgG.g.g.g.g\n")
        << "cells the record leaves out stay empty";
    // The whole list is compared, so one record has to raise exactly one update.
    EXPECT_EQ(Field.Updates, std::vector<bool>{false});
    EXPECT_EQ(Cell(7, 4).ServerCol, 7);
    // The server's rows start at 1, so field row 4 is server row 5, while the columns match until
    // the first shift.
    EXPECT_EQ(Cell(7, 4).ServerRow, 5);
    EXPECT_EQ(Cell(9, 1).Hp, 2);
}

TEST_F(ForestFieldTest, ANewBlockShiftsTheFieldByOneBlockAndFillsTheLastFromTheRecord)
{
    Apply(23, 0, FIRST_BLOCKS);
    // This record carries neither a last column nor a cell type, so it adds a reward to server
    // column 20 and leaves the position and the grass there as they were.
    const auto reward = engine::json::FromText<ServerMiniGameForestPlayer>(
        R"({"cell": {"20": {"1": {"reward": {"type": 5, "out_items": [{"id": 4, "cnt": 2}]}}}}})")
                            .value();
    Field.Update(&reward);

    // The last column goes from 23 to 31, one block of 8, so old column 8 moves to position 0 and
    // server column 24 lands at position 16. The record covers the new block alone; the rest of
    // the drawing must come from the shifted cells.
    Apply(31, 24, {"GGGG####", "gggg....", "........", "    ....", "#g#g#g#g"});

    EXPECT_EQ(Drawn(0, 23), "gggggggg#GGGGGGGGGGG####\n"
                            "GGGGGGGG#ggggggggggg....\n"
                            "########................\n"
                            "........................\n"
                            "gGgGgGgG.g.g.g.g#g#g#g#g\n");
    EXPECT_EQ(Field.Updates.back(), true);
    EXPECT_EQ(Field.LastColl, 31);
    EXPECT_EQ(Cell(0, 0).ServerCol, 8);
    EXPECT_EQ(Cell(16, 0).ServerCol, 24);
    // The reward was set at column 20 and 20 - 8 is 12. Position 20 now belongs to the new block
    // and must not keep it.
    EXPECT_EQ(Cell(12, 0).RewardType, ForestRewardType::CHEST) << "the reward moves with its cell";
    EXPECT_EQ(Cell(20, 0).RewardType, 0) << "the last block starts over";
    EXPECT_FALSE(Cell(20, 0).ItemCount().has_value());
    ASSERT_TRUE(Cell(12, 0).ItemCount().has_value());
    EXPECT_EQ(Cell(12, 0).ItemCount()->Count, 2);
}

TEST_F(ForestFieldTest, AFirstColumnCountAfterNoneOrZeroNeverShifts)
{
    struct Case {
        const char* Name;
        int Before;
        int After;
    };
    // The first two rows raise the last column but have no earlier position to shift from; the
    // third has one, but it does not move.
    const Case cases[] = {
        {"nothing generated", -2, 23},
        {"a field at column 0", 0, 8},
        {"the same last column again", 23, 23},
    };
    for (const Case& c : cases) {
        test::StandInForestGame forest;
        test::RecordingForestField field(&forest);
        const auto before = Record(c.Before, 0, {"G", "G", "G", "G", "G"});
        field.Update(&before);
        // The field's left edge is the last column less 23, so the cells are drawn there: server
        // column 0 for 23, and -15 for 8. Negative server columns are thus valid keys.
        const auto after = Record(c.After, c.After - 23, {"g", "g", "g", "g", "g"});
        field.Update(&after);
        ASSERT_FALSE(field.Updates.empty()) << c.Name;
        EXPECT_FALSE(field.Updates.back()) << c.Name;
        EXPECT_EQ(field.GetCellByColRow(0, 0)->ServerCol, c.After - 23) << c.Name;
        // The first record drew strong grass, so weak grass at position 0 shows that the second
        // record was applied there.
        EXPECT_TRUE(field.GetCellByColRow(0, 0)->IsGrass1()) << c.Name;
    }
}

TEST_F(ForestFieldTest, ALastColumnBeforeMinusOneIsNoPosition)
{
    Apply(23, 0, FIRST_BLOCKS);
    // Subtracting 23 from this value would overflow an int, so taking it as a position would break
    // the mapping of server columns to field columns.
    const auto broken = engine::json::FromText<ServerMiniGameForestPlayer>(
        R"({"last_coll": -2147483648, "cell": {"3": {"1": {"type": 2}}}})")
                            .value();
    Field.Update(&broken);
    EXPECT_EQ(Field.LastColl, 23);
    // Server column 3 is still placed by the earlier last column, 23, and so stays at position 3.
    EXPECT_EQ(Cell(3, 0).ServerCol, 3);
    EXPECT_TRUE(Cell(3, 0).IsRock()) << "the cells still apply at their positions";
    EXPECT_EQ(Field.Updates.back(), false);
}

TEST_F(ForestFieldTest, AShiftOverCellsThePlayerChangedKeepsTheServersTypes)
{
    // Grass of 1 hit point everywhere, so one use of the first boost empties a cell.
    Rows grass;
    for (auto& row : grass) {
        row = std::string(24, 'g');
    }
    Apply(23, 0, grass);
    // The player has cleared the first and the last block; the view has not yet
    // taken the marks back (the lobby's opening asks for a block first).
    for (int col : {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23}) {
        for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
            Boost(col, row, 1);
        }
    }
    Field.OnUserUpdate();

    Rows next = grass;
    for (auto& row : next) {
        row.replace(16, 8, "GGGGGGGG");
    }
    // The record runs from server column 8 to 31. It calls columns 16 to 23 grass although the
    // player has cleared them, and there the player's change has to win.
    Apply(31, 8, next);

    EXPECT_EQ(Drawn(0, 23), std::string("gggggggg........GGGGGGGG\n") + "gggggggg........GGGGGGGG\n"
            + "gggggggg........GGGGGGGG\n" + "gggggggg........GGGGGGGG\n" + "gggggggg........GGGGGGGG\n")
        << "the grass of columns 8-15 arrives on the cleared cells, the cleared cells keep their marks "
           "as they move, and the new block takes the server's grass";
    // Position 8 holds old column 16, which was cleared. Position 0 was marked before the shift
    // but now holds the untouched column 8, and position 16 starts over with the new block.
    EXPECT_TRUE(Cell(8, 0).WasAffectedByUser);
    EXPECT_FALSE(Cell(0, 0).WasAffectedByUser);
    EXPECT_FALSE(Cell(16, 0).WasAffectedByUser);
}

TEST_F(ForestFieldTest, ACellIsReachableThroughEmptyCellsFromTheLeftEdge)
{
    Apply(23, 0, {".g#.....................", "##.#....................", "#.##....................",
                     "........................", "........................"});
    struct Case {
        const char* Name;
        int Col;
        int Row;
        bool Reachable;
    };
    // Both the cell's own kind and its neighbours matter. Cell (2, 1) is empty, but its four sides
    // are rock; its diagonal neighbours (1, 2) and (3, 0) are empty and reachable, so diagonals do
    // not count. Rock and grass can be reached but do not lead any further.
    const Case cases[] = {
        {"rock in column 0", 0, 1, true},
        {"grass beside an empty reachable cell", 1, 0, true},
        {"an empty cell walled by rock", 2, 1, false},
        {"an empty cell reached from below", 1, 2, true},
        {"rock above a reachable empty cell", 1, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(c.Col, c.Row).IsCanUse(), c.Reachable) << c.Name;
    }
}

TEST_F(ForestFieldTest, LinksStopAtTheTopAndBottomRowsAndTheFieldsEnds)
{
    // A record without cells leaves the whole field empty, which is enough because links depend on
    // position and not on cell type.
    Apply(23, 0, {"", "", "", "", ""});
    // A typed null, so that the table and the comparison handle it like the other cell pointers.
    const ForestFieldCell* none = nullptr;
    struct Case {
        const char* Name;
        const ForestFieldCell* Link;
        const ForestFieldCell* Expected;
    };
    const ForestFieldCell& bottom = Cell(5, 4);
    const ForestFieldCell& top = Cell(5, 0);
    // Links are compared by address, so each must point at the field's own cell. Past an edge they
    // must be null and not wrap round into the next column or row.
    const Case cases[] = {
        {"bottom, down", bottom.DownCell, none},
        {"bottom, down right", bottom.DownRightCell, none},
        {"bottom, down left", bottom.DownLeftCell, none},
        {"bottom, up", bottom.UpCell, &Cell(5, 3)},
        {"bottom, up right", bottom.UpRightCell, &Cell(6, 3)},
        {"bottom, up left", bottom.UpLeftCell, &Cell(4, 3)},
        {"top, up", top.UpCell, none},
        {"top, up right", top.UpRightCell, none},
        {"top, up left", top.UpLeftCell, none},
        {"top, down", top.DownCell, &Cell(5, 1)},
        {"top, down right", top.DownRightCell, &Cell(6, 1)},
        {"top, down left", top.DownLeftCell, &Cell(4, 1)},
        {"first column, left", Cell(0, 2).LeftCell, none},
        {"first column, up left", Cell(0, 2).UpLeftCell, none},
        {"last column, right", Cell(23, 2).RightCell, none},
        {"last column, down right", Cell(23, 2).DownRightCell, none},
        {"middle, left", Cell(12, 2).LeftCell, &Cell(11, 2)},
        {"middle, right", Cell(12, 2).RightCell, &Cell(13, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Link, c.Expected) << c.Name;
    }
}

TEST_F(ForestFieldTest, MoreColumnsAreNeededOnceTheReachableColumnPassesSixteen)
{
    // The grass at `end` is the furthest cell in reach, because it stops the way and the rock
    // behind it has no empty neighbour. Column 16 is the limit that still needs nothing; 17 is the
    // first that does.
    for (const auto& [end, need] : {std::pair{16, false}, std::pair{17, true}, std::pair{5, false}}) {
        test::StandInForestGame forest;
        test::RecordingForestField field(&forest);
        const auto record = Record(23, 0, Corridor(end));
        field.Update(&record);
        EXPECT_EQ(field.CurrentColumn, end);
        EXPECT_EQ(field.NeedGenerateMap(), need) << end;
    }
}

TEST_F(ForestFieldTest, ABoostThatClearsTheWayMovesTheCurrentColumn)
{
    Rows rows = Corridor(5);
    // Strong grass right behind the weak grass at column 5, out of reach until that one is gone.
    rows[2][6] = 'G';
    Apply(23, 0, rows);
    ASSERT_EQ(Field.CurrentColumn, 5);

    Boost(5, 2, 1);
    // The boost takes the grass at column 5 from 1 hit point to 0, which opens the way to column
    // 6. The update raised for a player's change carries no shift.
    Field.OnUserUpdate();
    EXPECT_EQ(Field.CurrentColumn, 6) << "the grass behind is in reach";
    EXPECT_EQ(Field.Updates.back(), false);
}

TEST_F(ForestFieldTest, BoostsLowerOnlyGrass)
{
    struct Case {
        const char* Name;
        char Drawn;
        int Boost;
        int Type;
        int Hp;
        bool Marked;
    };
    // The first boost takes one hit point, so strong grass goes from 2 to 1 and keeps its GRASS_2
    // type: the type does not follow the hit points until they reach 0. Rock and empty cells stay
    // unmarked, as nothing changed on them.
    const Case cases[] = {
        {"the third boost on strong grass", 'G', 3, ForestCellType::EMPTY, 0, true},
        {"the first boost on strong grass", 'G', 1, ForestCellType::GRASS_2, 1, true},
        {"the second boost on weak grass", 'g', 2, ForestCellType::EMPTY, 0, true},
        {"the third boost on rock", '#', 3, ForestCellType::ROCK, 0, false},
        {"the first boost on rock", '#', 1, ForestCellType::ROCK, 0, false},
        {"a boost on an empty cell", '.', 1, ForestCellType::EMPTY, 0, false},
    };
    for (const Case& c : cases) {
        test::StandInForestGame forest;
        test::RecordingForestField field(&forest);
        const std::string cell(1, c.Drawn);
        const auto record = Record(23, 0, {cell, "", "", "", ""});
        field.Update(&record);
        ForestFieldCell& target = *field.GetCellByColRow(0, 0);
        target.AffectByBoost(forest.Boosts[c.Boost - 1]);
        EXPECT_EQ(target.CellType, c.Type) << c.Name;
        EXPECT_EQ(target.Hp, c.Hp) << c.Name;
        EXPECT_EQ(target.WasAffectedByUser, c.Marked) << c.Name;
    }
}

TEST_F(ForestFieldTest, TheServersHitPointsDoNotUndoTheLocalHitsTheyTrail)
{
    // The lower of the two values wins. After a local hit from 2 to 1, a server that still says 2
    // is behind and changes nothing, while 0 means that it knows of more hits.
    for (const auto& [server, expected] : {std::pair{2, 1}, std::pair{1, 1}, std::pair{0, 0}}) {
        test::StandInForestGame forest;
        test::RecordingForestField field(&forest);
        const auto first = Record(23, 0, {"G", "", "", "", ""});
        field.Update(&first);
        ForestFieldCell& cell = *field.GetCellByColRow(0, 0);
        // The hit also marks the cell as changed by the player, which is why its type holds out
        // against the record below.
        cell.AffectByBoost(forest.Boosts[0]);
        ASSERT_EQ(cell.Hp, 1);

        const auto later = engine::json::FromText<ServerMiniGameForestPlayer>(
            R"({"cell": {"0": {"1": {"type": 4, "hp": )" + std::to_string(server) + "}}}}")
                               .value();
        field.Update(&later);
        EXPECT_EQ(cell.Hp, expected) << "server " << server;
        EXPECT_EQ(cell.CellType, ForestCellType::GRASS_2) << "the player's type stands";
    }
}

TEST_F(ForestFieldTest, TheMaleTrollDependsOnTheHalloweenVariant)
{
    struct Case {
        bool Halloween;
        int Reward;
        bool Male;
        int TrollType;
    };
    // The Halloween switch changes which trolls are male but not the troll's number. A reward that
    // is no troll has number 0 and is not male.
    const Case cases[] = {
        {false, ForestRewardType::TROLL_1, true, 1},
        {false, ForestRewardType::TROLL_2, false, 2},
        {true, ForestRewardType::TROLL_1, false, 1},
        {true, ForestRewardType::TROLL_2, true, 2},
        {true, ForestRewardType::TROLL_3, true, 3},
        {true, ForestRewardType::CHEST, false, 0},
    };
    Apply(23, 0, {"", "", "", "", ""});
    for (const Case& c : cases) {
        // The cell sees the new value through the field's game at the time of the call, so one
        // field serves all rows.
        Forest.Halloween = c.Halloween;
        Cell(0, 0).RewardType = c.Reward;
        EXPECT_EQ(Cell(0, 0).IsTrollMale(), c.Male) << c.Halloween << " " << c.Reward;
        EXPECT_EQ(Cell(0, 0).TrollType(), c.TrollType) << c.Reward;
    }
}

} // namespace
