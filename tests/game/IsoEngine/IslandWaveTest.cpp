// The flat wave against PathFinder's wave: every case records each cell asked
// and its ring, in order, and both waves must ask the same. The answers come
// from the cell's tile, its ring and how often it was asked before, so that
// refused cells asked again, cells asked again after joining the next ring,
// waves out to sea and far beyond the flat rectangle are all compared. A wave
// told not to ask joined cells again must make the same asks less those.

#include "IsoEngine/IslandWave.h"
#include "IsoEngine/PathFinder.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Asked = std::vector<std::pair<IsoCell, int>>;
// Whether the wave goes on through a cell: its tile ('.', '~' or ' ' off the
// rows), its ring and the number of earlier asks of it.
using Rule = std::function<bool(char tile, int ring, int earlierAsks)>;

class IslandWaveTest : public IsoWorldFixture {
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

    // The asks of one wave (and, when given, the answers), by PathFinder's
    // wave or by IslandWave, asking joined cells again or not.
    enum class Wave { Reference, Flat, FlatJoinedOnce };
    Asked Run(Wave wave, const std::vector<IsoCell>& targets, const Rule& rule, bool checkTargets,
        std::vector<bool>* answers = nullptr)
    {
        Asked asked;
        std::map<std::pair<int, int>, int> asks;
        auto test = [&](IsoCell cell, int ring) {
            asked.emplace_back(cell, ring);
            const int earlier = asks[{cell.x, cell.y}]++;
            const bool answer = rule(TileAt(cell), ring, earlier);
            if (answers != nullptr) {
                answers->push_back(answer);
            }
            return answer;
        };
        if (wave == Wave::Reference) {
            PathFinder::getWaveFromTargets(targets, test, false, checkTargets);
        } else {
            IslandWave::Spread(World->TileMatrix.get(), targets, test, checkTargets,
                wave == Wave::Flat ? IslandWave::Joined::AskedAgain : IslandWave::Joined::NotAskedAgain);
        }
        return asked;
    }
    Asked Run(bool flat, const std::vector<IsoCell>& targets, const Rule& rule, bool checkTargets)
    {
        return Run(flat ? Wave::Flat : Wave::Reference, targets, rule, checkTargets);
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

// The asks left once a cell that joined a ring is no longer asked; the first
// `targetAsks` are the targets' own asks, which every wave makes.
Asked WithoutAsksAfterJoining(const Asked& asked, const std::vector<bool>& answers, std::size_t targetAsks)
{
    Asked kept(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(targetAsks));
    std::set<std::pair<int, int>> joined;
    for (std::size_t at = targetAsks; at < asked.size(); ++at) {
        const IsoCell cell = asked[at].first;
        if (joined.contains({cell.x, cell.y})) {
            continue;
        }
        kept.push_back(asked[at]);
        if (answers[at]) {
            joined.insert({cell.x, cell.y});
        }
    }
    return kept;
}

TEST_F(IslandWaveTest, AsksTheSameCellsInTheSameRingsAndOrderAsThePathFindersWave)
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
        // The rule answers a cell alike on every ask, so a wave that does not
        // ask joined cells again must ask all the others as the reference does.
        bool answersAlike;
    };
    const std::vector<Case> cases{
        {"the ground from one cell", {{1, 1}}, &ground, false, true},
        {"the ground, the targets asked first", {{1, 1}, {6, 3}}, &ground, true, true},
        {"duplicate targets asked twice, spread once", {{3, 3}, {3, 3}, {8, 4}}, &ground, true, true},
        {"out to sea past the matrix", {{4, 1}}, &anyWithin3, false, true},
        {"a refused cell let in on its second ask", {{1, 1}}, &secondAsk, false, false},
        {"a joined cell asked again refuses", {{4, 4}}, &firstAskOnly, false, false},
        {"beyond the flat rectangle", {{0, 0}}, &farOut, false, true},
        {"targets off the matrix", {{-30, 2}, {40, 40}}, &anyWithin3, true, true},
        {"only odd rings go on", {{4, 3}, {1, 4}}, &oddRings, false, true},
        {"no targets", {}, &ground, true, true},
    };
    Paint(island);
    for (const Case& c : cases) {
        std::vector<bool> answers;
        const Asked reference = Run(Wave::Reference, c.targets, *c.rule, c.checkTargets, &answers);
        EXPECT_EQ(Describe(Run(Wave::Flat, c.targets, *c.rule, c.checkTargets)), Describe(reference)) << c.name;
        if (c.answersAlike) {
            EXPECT_EQ(Describe(Run(Wave::FlatJoinedOnce, c.targets, *c.rule, c.checkTargets)),
                Describe(WithoutAsksAfterJoining(reference, answers, c.checkTargets ? c.targets.size() : 0)))
                << c.name << ", joined cells asked once";
        }
    }
}

TEST_F(IslandWaveTest, TheFirstRingIsTheTargetsNeighboursLeftRightUpDown)
{
    Paint({"...", "...", "..."});
    const Asked asked = Run(true, {{1, 1}}, [](char, int, int) { return false; }, false);
    EXPECT_EQ(Describe(asked), "(0,1)0 (2,1)0 (1,0)0 (1,2)0 ");
}

TEST_F(IslandWaveTest, AWaveStartedInsideAnotherLeavesTheOuterWaveAsItWas)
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
            IslandWave::Spread(World->TileMatrix.get(), {{1, 1}}, test);
        } else {
            PathFinder::getWaveFromTargets({{1, 1}}, test);
        }
        const Asked alone = Run(flat, {{1, 1}}, ground, false);
        EXPECT_EQ(Describe(outer), Describe(alone)) << (flat ? "flat" : "reference");
        EXPECT_EQ(Describe(inner), Describe(Run(flat, {{0, 0}}, ground, false))) << (flat ? "flat" : "reference");
    }
}

} // namespace
