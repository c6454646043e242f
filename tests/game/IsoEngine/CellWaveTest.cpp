// The flat wave against PathFinder's wave: every case records each cell asked
// and its ring, in order, and both waves must ask the same. The answers come
// from the cell's tile, its ring and how often it was asked before, so that
// refused cells asked again, cells asked again after joining the next ring,
// waves out to sea and far beyond the flat rectangle are all compared.

#include "IsoEngine/CellWave.h"
#include "IsoEngine/PathFinder.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Asked = std::vector<std::pair<IsoCell, int>>;
// Whether the wave goes on through a cell: its tile ('.', '~' or ' ' off the
// rows), its ring and the number of earlier asks of it.
using Rule = std::function<bool(char tile, int ring, int earlierAsks)>;

class CellWaveTest : public IsoWorldFixture {
protected:
    void Paint(const std::vector<std::string>& rows)
    {
        _rows = rows;
        MakeWorld(rows);
    }

    char TileAt(IsoCell cell) const
    {
        if (cell.y < 0 || cell.y >= static_cast<int>(_rows.size()) || cell.x < 0
            || cell.x >= static_cast<int>(_rows[static_cast<std::size_t>(cell.y)].size())) {
            return ' ';
        }
        return _rows[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)];
    }

    // The asks of one wave; flat picks CellWave, otherwise PathFinder's.
    Asked Run(bool flat, const std::vector<IsoCell>& targets, const Rule& rule, bool checkTargets)
    {
        Asked asked;
        std::map<std::pair<int, int>, int> asks;
        auto test = [&](IsoCell cell, int ring) {
            asked.emplace_back(cell, ring);
            const int earlier = asks[{cell.x, cell.y}]++;
            return rule(TileAt(cell), ring, earlier);
        };
        if (flat) {
            CellWave::Spread(World->TileMatrix.get(), targets, test, checkTargets);
        } else {
            PathFinder::getWaveFromTargets(targets, test, false, checkTargets);
        }
        return asked;
    }

    std::vector<std::string> _rows;
};

std::string Describe(const Asked& asked)
{
    std::string text;
    for (const auto& [cell, ring] : asked) {
        text += "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")" + std::to_string(ring) + " ";
    }
    return text;
}

TEST_F(CellWaveTest, AsksTheSameCellsInTheSameRingsAndOrderAsThePathFindersWave)
{
    const std::vector<std::string> island{
        "~~~~~~~~~~",
        "~....~...~",
        "~.~~.~.~.~",
        "~.~..~.~.~",
        "~....~...~",
        "~~~~~~~~~~",
    };
    const Rule ground = [](char tile, int, int) { return tile == '.'; };
    const Rule anyWithin3 = [](char, int ring, int) { return ring < 3; };
    const Rule secondAsk = [](char tile, int, int earlier) { return tile != ' ' && earlier > 0; };
    const Rule firstAskOnly = [](char tile, int ring, int earlier) { return tile == '.' && earlier == 0 && ring < 12; };
    const Rule farOut = [](char, int ring, int) { return ring < 20; };
    const Rule oddRings = [](char tile, int ring, int) { return tile != ' ' && ring % 2 == 1; };
    struct Case {
        const char* name;
        std::vector<IsoCell> targets;
        const Rule* rule;
        bool checkTargets;
    };
    const std::vector<Case> cases{
        {"the ground from one cell", {{1, 1}}, &ground, false},
        {"the ground, the targets asked first", {{1, 1}, {6, 3}}, &ground, true},
        {"duplicate targets asked twice, spread once", {{3, 3}, {3, 3}, {8, 4}}, &ground, true},
        {"out to sea past the matrix", {{4, 1}}, &anyWithin3, false},
        {"a refused cell let in on its second ask", {{1, 1}}, &secondAsk, false},
        {"a joined cell asked again refuses", {{4, 4}}, &firstAskOnly, false},
        {"beyond the flat rectangle", {{0, 0}}, &farOut, false},
        {"targets off the matrix", {{-30, 2}, {40, 40}}, &anyWithin3, true},
        {"only odd rings go on", {{4, 3}, {1, 4}}, &oddRings, false},
        {"no targets", {}, &ground, true},
    };
    Paint(island);
    for (const Case& c : cases) {
        const Asked reference = Run(false, c.targets, *c.rule, c.checkTargets);
        const Asked flat = Run(true, c.targets, *c.rule, c.checkTargets);
        EXPECT_EQ(Describe(flat), Describe(reference)) << c.name;
    }
}

TEST_F(CellWaveTest, TheFirstRingIsTheTargetsNeighboursLeftRightUpDown)
{
    Paint({"...", "...", "..."});
    const Asked asked = Run(true, {{1, 1}}, [](char, int, int) { return false; }, false);
    EXPECT_EQ(Describe(asked), "(0,1)0 (2,1)0 (1,0)0 (1,2)0 ");
}

TEST_F(CellWaveTest, AWaveStartedInsideAnotherLeavesTheOuterWaveAsItWas)
{
    Paint({"......", "......", "......", "......"});
    const Rule ground = [](char tile, int, int) { return tile == '.'; };
    for (const bool flat : {false, true}) {
        Asked inner;
        Asked outer;
        auto test = [&](IsoCell cell, int ring) {
            outer.emplace_back(cell, ring);
            if (cell == IsoCell{3, 2}) {
                inner = Run(flat, {{0, 0}}, ground, false);
            }
            return TileAt(cell) == '.';
        };
        if (flat) {
            CellWave::Spread(World->TileMatrix.get(), {{1, 1}}, test);
        } else {
            PathFinder::getWaveFromTargets({{1, 1}}, test);
        }
        const Asked alone = Run(flat, {{1, 1}}, ground, false);
        EXPECT_EQ(Describe(outer), Describe(alone)) << (flat ? "flat" : "reference");
        EXPECT_EQ(Describe(inner), Describe(Run(flat, {{0, 0}}, ground, false))) << (flat ? "flat" : "reference");
    }
}

} // namespace
