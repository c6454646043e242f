/*
 * Pins down the exact routes of the path search and the maps made by the wave search. The path
 * search tries neighbours in a fixed greedy order, so the expected routes are those this order
 * yields, not the shortest ones, and a change of order breaks them. Both searches take a callable
 * that decides where a step may go, and tests wrap it to record or count the questions asked. The
 * wave spread over frames is compared with the one computed at once, in its result and in its
 * order of tests.
 */
#include "IsoEngine/PathFinder.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class PathFinderTest : public IsoWorldFixture {};

using Path = PathFinder::Path;

TEST_F(PathFinderTest, TheSearchFollowsTheGreedyOrderNotTheShortestRoute)
{
    // '~' blocks. The shortest route is 9 steps; the greedy one runs along
    // the bottom first and takes 13.
    MakeWorld({"......", "..~...", "......", ".~..~~", "..~..."});
    auto& hen = Place({1, 1}, {0, 0}, true);
    const Path greedy{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 2}, {4, 2}, {3, 2}, {3, 3}, {3, 4},
        {4, 4}, {5, 4}};
    // Both ends are part of the path, so 14 cells make 13 steps.
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {5, 4}, hen), greedy);
    // A search to its own start still returns two entries, the start and the goal, and not an
    // empty or one-cell path.
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {0, 0}, hen), (Path{{0, 0}, {0, 0}}));
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {2, 1}, hen), std::nullopt) << "a goal it cannot stand on";
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {9, 9}, hen), std::nullopt) << "off the map";
}

TEST_F(PathFinderTest, DiagonalStepsNeedBothCornerCellsFree)
{
    MakeWorld({".~.", "...", "..."});
    auto& hen = Place({1, 1}, {0, 0}, true);
    // The step from (0, 0) to (1, 1) has (1, 0) and (0, 1) as corner cells, and (1, 0) is water.
    // The route therefore goes straight up to (0, 1) first and takes its diagonal from there to
    // (1, 2).
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {2, 2}, hen, true), (Path{{0, 0}, {0, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {2, 2}, hen, false), (Path{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}));
    EXPECT_FALSE(PathFinder::CanMove(hen, {0, 0}, {1, 1}, true));
    // The same step passes on the next line: it is refused here solely because diagonals are not
    // allowed.
    EXPECT_FALSE(PathFinder::CanMove(hen, {0, 1}, {1, 2}, false));
    EXPECT_TRUE(PathFinder::CanMove(hen, {0, 1}, {1, 2}, true));
    EXPECT_FALSE(PathFinder::CanMove(hen, {0, 0}, {1, 0}, false));

    std::vector<std::pair<IsoCell, IsoCell>> asked;
    // Notes each question and hands it on to the default rule, so the search behaves as usual
    // while its order is recorded.
    const auto recordingTest = [&asked](const IsoObject& isoObject, IsoCell from, IsoCell to, bool diagonal) {
        asked.emplace_back(from, to);
        return PathFinder::CanMove(isoObject, from, to, diagonal);
    };
    ASSERT_TRUE(PathFinder::GetPath({0, 0}, {0, 1}, hen, false, recordingTest));
    // The first cell tried is (0, -1), which is off the map. The step test must therefore cope
    // with cells that do not exist.
    EXPECT_EQ(asked.front(), (std::pair<IsoCell, IsoCell>{{0, 0}, {0, -1}})) << "neighbours in their listed order";

    Place({1, 1}, {0, 0});
    EXPECT_TRUE(PathFinder::CanMove(hen, {0, 1}, {2, 2}, true)) << "a jump has no corner cells, and (0, 0) is none";
    EXPECT_FALSE(PathFinder::CanMove(hen, {1, 1}, {0, 0}, true));
}

// Each step of a path as one letter: u d r l for (0, 1) (0, -1) (1, 0)
// (-1, 0), and the numpad's 9 3 7 1 for (1, 1) (1, -1) (-1, 1) (-1, -1);
// "none" without a path.
std::string Moves(const std::optional<Path>& path)
{
    // Turning a missing path into text lets the table below compare failures and routes in the
    // same way.
    if (!path) {
        return "none";
    }
    std::string moves;
    // Starts at 1 because a move is the difference between a cell and the one before it.
    for (std::size_t step = 1; step < path->size(); ++step) {
        const IsoCell move = (*path)[step] - (*path)[step - 1];
        constexpr const char* letters[3][3] = {{"1", "l", "7"}, {"d", "=", "u"}, {"3", "r", "9"}};
        // The range check must come before the lookup, which has room for -1 to 1 on each axis. A
        // step of (0, 1) reads letters[1][2], which is "u", and a longer jump shows as "?".
        moves += move.x < -1 || move.x > 1 || move.y < -1 || move.y > 1 ? "?" : letters[move.x + 1][move.y + 1];
    }
    return moves;
}

TEST_F(PathFinderTest, SearchesKeepTheirRoutesOnATableOfMazes)
{
    // Rows from y = 0; '~' blocks, 'B' is a building, 'g' a gate walkers
    // pass, 'h' a hidden building.
    const std::vector<std::string> corridors{"............", ".~~~~~~BB~~.", "...........~", "~~~~~~~~~~g~",
        ".....h......", ".~~~~~~~~~~~", "............", "~~~~~~~~~~~."};
    // A cup open toward the start that the greedy order walks into.
    const std::vector<std::string> cup{"..........", "..........", "..~....~..", "..~....~..", "..~....~..",
        "..~....~..", "..~~~~~~..", "..........", "..........", ".........."};
    // Hen uses the default step test, Ghost may pass through everything, and Outside gets a test
    // of its own that also lets it leave the map.
    enum class Walker { Hen, Ghost, Outside };
    struct Case {
        const std::vector<std::string>* rows;
        IsoCell from;
        IsoCell to;
        bool diagonal;
        Walker walker;
        const char* expected;
    };
    // Some rows show one rule each. The way along y = 4 crosses the hidden building at (5, 4), so
    // hidden ones do not block. The start (1, 1) is water and gives no path, although (1, 0)
    // beside it is ground. In the last row the walker steps out to x = 12 and goes up past the
    // water at (11, 2) before it returns to the goal.
    const std::vector<Case> cases{
        {&corridors, {0, 0}, {11, 7}, false, Walker::Hen, "uurrrrrrrrrruulllllllllluurrrrrrrrrrru"},
        {&corridors, {0, 0}, {11, 7}, true, Walker::Hen, "uurrrrrrrrrruulllllllllluurrrrrrrrrrru"},
        {&corridors, {11, 7}, {0, 0}, false, Walker::Hen, "dlllllllllllddrrrrrrrrrrddlllllllllldd"},
        {&corridors, {0, 4}, {11, 4}, false, Walker::Hen, "rrrrrrrrrrr"},
        {&corridors, {0, 0}, {4, 6}, false, Walker::Hen, "uurrrrrrrrrruulllllllllluurrrr"},
        {&corridors, {0, 0}, {0, 7}, false, Walker::Hen, "none"},
        {&corridors, {1, 1}, {0, 0}, false, Walker::Hen, "none"},
        {&cup, {4, 4}, {4, 9}, false, Walker::Hen, "dddllluuuuuurrruu"},
        {&cup, {4, 4}, {4, 9}, true, Walker::Hen, "dd1lluuuuuu99r"},
        {&cup, {4, 0}, {5, 9}, false, Walker::Hen, "rurrruuuuuuuulll"},
        {&cup, {9, 9}, {0, 0}, true, Walker::Hen, "11llllll1dddddd"},
        {&cup, {4, 4}, {20, -6}, false, Walker::Ghost, "ddddddddddrrrrrrrrrrrrrrrr"},
        {&cup, {4, 4}, {9, 9}, true, Walker::Outside, "93dddrr9uuuuuuu"},
        {&corridors, {0, 0}, {11, 7}, false, Walker::Outside, "rrrrrrrrrrruruuuuuul"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& row = cases[index];
        std::vector<std::string> ground = *row.rows;
        for (std::string& line : ground) {
            // Letters become ground in a copy of the rows, since buildings stand on ordinary
            // tiles. The original rows keep the letters for the second pass, which places the
            // buildings.
            std::replace_if(line.begin(), line.end(), [](char symbol) { return std::isalpha(symbol) != 0; }, '.');
        }
        MakeWorld(ground);
        for (int y = 0; y < static_cast<int>(row.rows->size()); ++y) {
            for (int x = 0; x < static_cast<int>((*row.rows)[y].size()); ++x) {
                const char symbol = (*row.rows)[y][x];
                if (symbol == 'B' || symbol == 'g' || symbol == 'h') {
                    auto& building = Place({1, 1}, {x, y});
                    // A gate is a building that can be walked through. The long corridor routes
                    // depend on it, as (10, 3) is the one opening in its row.
                    building.SetCanMoveThrow(symbol == 'g');
                    building.SetIsShowed(symbol != 'h');
                }
            }
        }
        auto& walker = Place({1, 1}, row.from, true);
        walker.CanMoveThroughOther = row.walker == Walker::Ghost;
        // The outside walker may also leave the map, never onto water.
        const auto* matrix = World->TileMatrix.get();
        const auto outside = [matrix](const IsoObject& isoObject, IsoCell from, IsoCell to, bool diagonal) {
            // Off the map the test accepts a margin around it, x from -2 to 13 and y from -2 to
            // 11. The margin keeps the area to search finite; cells on the map still follow the
            // default rule.
            return matrix->IsTileExist(to) ? PathFinder::CanMove(isoObject, from, to, diagonal)
                                           : to.x >= -2 && to.y >= -2 && to.x < 14 && to.y < 12;
        };
        const auto path = row.walker == Walker::Outside
            ? PathFinder::GetPath(row.from, row.to, walker, row.diagonal, outside)
            : PathFinder::GetPath(row.from, row.to, walker, row.diagonal);
        EXPECT_EQ(Moves(path), row.expected) << "case " << index;
    }

    int asked = 0;
    const auto counting = [&asked](const IsoObject& isoObject, IsoCell from, IsoCell to, bool diagonal) {
        ++asked;
        return PathFinder::CanMove(isoObject, from, to, diagonal);
    };
    // The last maze was the corridors.
    auto& hen = Place({1, 1}, {0, 6}, true);
    EXPECT_EQ(PathFinder::GetPath({0, 6}, {2, 7}, hen, false, counting), std::nullopt);
    // The goal is checked on its own before the search begins, so a hopeless request costs no step
    // tests.
    EXPECT_EQ(asked, 0) << "a goal on water is refused before any step is tried";
    // The goal (2, 6) ends the search when it is reached, and its own neighbours are never asked
    // about.
    EXPECT_EQ(Moves(PathFinder::GetPath({0, 6}, {2, 6}, hen, false, counting)), "rr");
    EXPECT_EQ(asked, 7) << "four around the start, then three around (1, 6), whose way back is known";
}

TEST_F(PathFinderTest, WavesSpreadLayerByLayerAndLaterReachersWin)
{
    std::vector<std::pair<IsoCell, int>> seen;
    // Records each test and accepts the five cells from (0, 0) to (4, 0), a strip with a start at
    // either end.
    const auto strip = [&seen](IsoCell cell, int layer) {
        seen.emplace_back(cell, layer);
        return cell.y == 0 && cell.x >= 0 && cell.x <= 4;
    };
    const auto wave = PathFinder::getWaveFromTargets({{0, 0}, {4, 0}}, strip, false, true);
    EXPECT_EQ(wave.size(), 5u);
    // The wave maps a cell to the one it was reached from, and a start cell maps to itself. That
    // self-reference marks where a walk back through the map ends.
    EXPECT_EQ(wave.at({0, 0}), (IsoCell{0, 0}));
    EXPECT_EQ(wave.at({1, 0}), (IsoCell{0, 0}));
    EXPECT_EQ(wave.at({3, 0}), (IsoCell{4, 0}));
    EXPECT_EQ(wave.at({2, 0}), (IsoCell{3, 0})) << "reached from both sides in layer 1; the later one stays";
    EXPECT_EQ(seen.front(), (std::pair<IsoCell, int>{{0, 0}, 0})) << "start cells are checked first";
    // Cell (2, 0) is tested twice in the same layer, once from (1, 0) and once from (3, 0). A cell
    // already reached in the current layer is thus not skipped, which is why the later one can
    // overwrite the entry.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::pair<IsoCell, int>{{2, 0}, 1}), 2);

    // The path is followed back from the asked cell and returned from the start onward. The start
    // comes twice because its entry points to itself: (2, 0) leads to (3, 0), then (4, 0), then
    // (4, 0) again.
    EXPECT_EQ(PathFinder::getPathFromWave(wave, {2, 0}), (Path{{4, 0}, {4, 0}, {3, 0}, {2, 0}}));
    EXPECT_EQ(PathFinder::getPathFromWave(wave, {4, 0}), (Path{{4, 0}, {4, 0}}));
    // A cell the wave never reached gives a path of that cell alone, not an empty one, so callers
    // cannot detect failure by emptiness.
    EXPECT_EQ(PathFinder::getPathFromWave(wave, {9, 9}), (Path{{9, 9}}));

    const auto closed = PathFinder::getWave({3, 3}, [](IsoCell, int) { return false; });
    // The start stays in the wave even though the test refuses every cell.
    EXPECT_EQ(closed.size(), 1u);
    const auto diagonal = PathFinder::getWave({0, 0}, [](IsoCell cell, int) { return cell.x * cell.x <= 1 && cell.y * cell.y <= 1; }, true);
    // The test accepts -1 to 1 on both axes, so the wave holds the 3 x 3 block around the start.
    EXPECT_EQ(diagonal.size(), 9u);
    EXPECT_EQ(diagonal.at({1, 1}), (IsoCell{0, 0}));
}

TEST_F(PathFinderTest, TheSpreadWaveMatchesTheWaveAtOnceAndYieldsWhenTheFrameIsSpent)
{
    using Seen = std::vector<std::pair<IsoCell, int>>;
    const auto square = [](Seen& seen) {
        // The returned test keeps a reference to the record, so the record must outlive any wave
        // still running with it.
        return [&seen](IsoCell cell, int layer) {
            seen.emplace_back(cell, layer);
            // A 6 x 6 field with a wall at x = 2 from y = 0 to 3. The wave has to go round it
            // through the rows 4 and 5.
            return cell.x >= 0 && cell.x < 6 && cell.y >= 0 && cell.y < 6 && !(cell.x == 2 && cell.y < 4);
        };
    };
    const std::vector<IsoCell> starts{{0, 0}, {5, 5}};
    // Runs the sliced search from frame to frame; the search makes no progress unless frames are
    // run.
    engine::RoutineRunner host{_application};
    for (const bool diagonal : {false, true}) {
        Seen atOnceSeen;
        const auto atOnce = PathFinder::getWaveFromTargets(starts, square(atOnceSeen), diagonal, true);

        Seen slicedSeen;
        // No frame budget at all: the routine yields after every test.
        auto sliced = PathFinder::GetWaveFromTargetsAsync(starts, square(slicedSeen), INT_MAX, host, diagonal, true);
        EXPECT_TRUE(sliced.IsPending());
        // The first slice runs inside the call itself, so one test has been made before any frame.
        EXPECT_EQ(slicedSeen.size(), 1u);
        int frames = 0;
        // The limit of 1000 frames stops the loop if the search never finishes, and the assertion
        // after it then fails.
        for (; sliced.IsPending() && frames < 1000; ++frames) {
            Frame();
        }
        ASSERT_TRUE(sliced.IsResolved());
        // Makes sure the work really was split, as an equal result alone would not show it.
        EXPECT_GT(frames, 10);
        EXPECT_EQ(sliced.Result(), atOnce) << "diagonal " << diagonal;
        // Equal order matters beyond the equal result: later reachers overwrite earlier ones, so
        // another order could change the map on other fields.
        EXPECT_EQ(slicedSeen, atOnceSeen) << "the same tests in the same order";

        Seen fastSeen;
        const auto fast = PathFinder::GetWaveFromTargetsAsync(starts, square(fastSeen), 1, host, diagonal, true);
        // No frame has run since the call, so the whole search must have finished within it.
        ASSERT_TRUE(fast.IsResolved()) << "a second's budget does it in one slice";
        EXPECT_EQ(fast.Result(), atOnce);
    }
}

} // namespace
