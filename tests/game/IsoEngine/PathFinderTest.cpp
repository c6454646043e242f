#include "IsoEngine/PathFinder.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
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
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {5, 4}, hen), greedy);
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {0, 0}, hen), (Path{{0, 0}, {0, 0}}));
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {2, 1}, hen), std::nullopt) << "a goal it cannot stand on";
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {9, 9}, hen), std::nullopt) << "off the map";
}

TEST_F(PathFinderTest, DiagonalStepsNeedBothCornerCellsFree)
{
    MakeWorld({".~.", "...", "..."});
    auto& hen = Place({1, 1}, {0, 0}, true);
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {2, 2}, hen, true), (Path{{0, 0}, {0, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(PathFinder::GetPath({0, 0}, {2, 2}, hen, false), (Path{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}));
    EXPECT_FALSE(PathFinder::CanMove(hen, {0, 0}, {1, 1}, true));
    EXPECT_FALSE(PathFinder::CanMove(hen, {0, 1}, {1, 2}, false));
    EXPECT_TRUE(PathFinder::CanMove(hen, {0, 1}, {1, 2}, true));
    EXPECT_FALSE(PathFinder::CanMove(hen, {0, 0}, {1, 0}, false));

    std::vector<std::pair<IsoCell, IsoCell>> asked;
    const auto recordingTest = [&asked](const IsoObject& isoObject, IsoCell from, IsoCell to, bool diagonal) {
        asked.emplace_back(from, to);
        return PathFinder::CanMove(isoObject, from, to, diagonal);
    };
    ASSERT_TRUE(PathFinder::GetPath({0, 0}, {0, 1}, hen, false, recordingTest));
    EXPECT_EQ(asked.front(), (std::pair<IsoCell, IsoCell>{{0, 0}, {0, -1}})) << "neighbours in their listed order";

    Place({1, 1}, {0, 0});
    EXPECT_TRUE(PathFinder::CanMove(hen, {0, 1}, {2, 2}, true)) << "a jump has no corner cells, and (0, 0) is none";
    EXPECT_FALSE(PathFinder::CanMove(hen, {1, 1}, {0, 0}, true));
}

TEST_F(PathFinderTest, WavesSpreadLayerByLayerAndLaterReachersWin)
{
    std::vector<std::pair<IsoCell, int>> seen;
    const auto strip = [&seen](IsoCell cell, int layer) {
        seen.emplace_back(cell, layer);
        return cell.y == 0 && cell.x >= 0 && cell.x <= 4;
    };
    const auto wave = PathFinder::getWaveFromTargets({{0, 0}, {4, 0}}, strip, false, true);
    EXPECT_EQ(wave.size(), 5u);
    EXPECT_EQ(wave.at({0, 0}), (IsoCell{0, 0}));
    EXPECT_EQ(wave.at({1, 0}), (IsoCell{0, 0}));
    EXPECT_EQ(wave.at({3, 0}), (IsoCell{4, 0}));
    EXPECT_EQ(wave.at({2, 0}), (IsoCell{3, 0})) << "reached from both sides in layer 1; the later one stays";
    EXPECT_EQ(seen.front(), (std::pair<IsoCell, int>{{0, 0}, 0})) << "start cells are checked first";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::pair<IsoCell, int>{{2, 0}, 1}), 2);

    EXPECT_EQ(PathFinder::getPathFromWave(wave, {2, 0}), (Path{{4, 0}, {4, 0}, {3, 0}, {2, 0}}));
    EXPECT_EQ(PathFinder::getPathFromWave(wave, {4, 0}), (Path{{4, 0}, {4, 0}}));
    EXPECT_EQ(PathFinder::getPathFromWave(wave, {9, 9}), (Path{{9, 9}}));

    const auto closed = PathFinder::getWave({3, 3}, [](IsoCell, int) { return false; });
    EXPECT_EQ(closed.size(), 1u);
    const auto diagonal = PathFinder::getWave({0, 0}, [](IsoCell cell, int) { return cell.x * cell.x <= 1 && cell.y * cell.y <= 1; }, true);
    EXPECT_EQ(diagonal.size(), 9u);
    EXPECT_EQ(diagonal.at({1, 1}), (IsoCell{0, 0}));
}

TEST_F(PathFinderTest, TheSpreadWaveMatchesTheWaveAtOnceAndYieldsWhenTheFrameIsSpent)
{
    using Seen = std::vector<std::pair<IsoCell, int>>;
    const auto square = [](Seen& seen) {
        return [&seen](IsoCell cell, int layer) {
            seen.emplace_back(cell, layer);
            return cell.x >= 0 && cell.x < 6 && cell.y >= 0 && cell.y < 6 && !(cell.x == 2 && cell.y < 4);
        };
    };
    const std::vector<IsoCell> starts{{0, 0}, {5, 5}};
    engine::RoutineRunner host{_application};
    for (const bool diagonal : {false, true}) {
        Seen atOnceSeen;
        const auto atOnce = PathFinder::getWaveFromTargets(starts, square(atOnceSeen), diagonal, true);

        Seen slicedSeen;
        // No frame budget at all: the routine yields after every test.
        auto sliced = PathFinder::GetWaveFromTargetsAsync(starts, square(slicedSeen), INT_MAX, host, diagonal, true);
        EXPECT_TRUE(sliced.IsPending());
        EXPECT_EQ(slicedSeen.size(), 1u);
        int frames = 0;
        for (; sliced.IsPending() && frames < 1000; ++frames) {
            Frame();
        }
        ASSERT_TRUE(sliced.IsResolved());
        EXPECT_GT(frames, 10);
        EXPECT_EQ(sliced.Result(), atOnce) << "diagonal " << diagonal;
        EXPECT_EQ(slicedSeen, atOnceSeen) << "the same tests in the same order";

        Seen fastSeen;
        const auto fast = PathFinder::GetWaveFromTargetsAsync(starts, square(fastSeen), 1, host, diagonal, true);
        ASSERT_TRUE(fast.IsResolved()) << "a second's budget does it in one slice";
        EXPECT_EQ(fast.Result(), atOnce);
    }
}

} // namespace
