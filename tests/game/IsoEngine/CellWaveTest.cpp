// The flat wave against the path finder's own wave: the same cells, each
// reached from the same cell, on a scattered grid with a negative corner,
// with ring limits, a goal that ends the wave, and starts beside the grid.

#include "IsoEngine/CellWave.h"

#include "IsoEngine/PathFinder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr IsoCell LOW{-3, -2};
constexpr IsoCell HIGH{10, 7};

// About a third of the grid's cells are closed, scattered but fixed.
bool IsOpen(IsoCell cell)
{
    if (cell.x < LOW.x || cell.x > HIGH.x || cell.y < LOW.y || cell.y > HIGH.y) {
        return false;
    }
    const unsigned hash = static_cast<unsigned>((cell.x + 17) * 73856093) ^ static_cast<unsigned>((cell.y + 29) * 19349663);
    return hash % 3 != 0;
}

struct WaveCase {
    const char* Name;
    IsoCell Start;
    bool Diagonal;
    int RingLimit;      // the test refuses cells from this ring on
    bool StopAtGoal;    // the goal ends the wave; the reference refuses every cell after it
    IsoCell Goal;
};

class CellWaveTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(CellWaveTest, ReachesTheCellsOfThePathFindersWaveFromTheSameCells)
{
    const WaveCase& c = GetParam();
    bool reached = false;
    const PathFinder::Wave reference = PathFinder::getWave(
        c.Start,
        [&](IsoCell cell, int ring) {
            if (reached || ring >= c.RingLimit) {
                return false;
            }
            if (c.StopAtGoal && cell == c.Goal) {
                reached = true;
                return true;
            }
            return IsOpen(cell);
        },
        c.Diagonal);

    CellWave wave;
    wave.SetArea(LOW, HIGH);
    ASSERT_TRUE(wave.CanStartAt(c.Start));
    // A wave before this one must leave nothing behind.
    wave.Spread(LOW, !c.Diagonal, [&](int cell, int) { return IsOpen(wave.CellAt(cell)) ? CellWave::Answer::Accept : CellWave::Answer::Refuse; });
    wave.Spread(c.Start, c.Diagonal, [&](int index, int ring) {
        const IsoCell cell = wave.CellAt(index);
        if (ring >= c.RingLimit) {
            return CellWave::Answer::Refuse;
        }
        if (c.StopAtGoal && cell == c.Goal) {
            return CellWave::Answer::Last;
        }
        return IsOpen(cell) ? CellWave::Answer::Accept : CellWave::Answer::Refuse;
    });

    EXPECT_EQ(wave.ReachedCells().size(), reference.size());
    EXPECT_EQ(wave.CellAt(wave.ReachedCells().front()), c.Start);
    for (const auto& [cell, from] : reference) {
        EXPECT_TRUE(wave.Reached(cell)) << cell.x << "," << cell.y;
        EXPECT_EQ(wave.PathTo(cell), PathFinder::getPathFromWave(reference, cell)) << cell.x << "," << cell.y;
    }
    for (int x = LOW.x - 2; x <= HIGH.x + 2; ++x) {
        for (int y = LOW.y - 2; y <= HIGH.y + 2; ++y) {
            if (!reference.contains({x, y})) {
                EXPECT_FALSE(wave.Reached({x, y})) << x << "," << y;
                EXPECT_EQ(wave.PathTo({x, y}), (CellWave::Path{{x, y}}));
            }
        }
    }
}

std::string WaveCaseName(const ::testing::TestParamInfo<WaveCase>& info)
{
    std::string name;
    for (const char c : std::string(info.param.Name)) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

constexpr int ALL_RINGS = 1000;

INSTANTIATE_TEST_SUITE_P(Cases, CellWaveTest,
    ::testing::Values(WaveCase{"four neighbours", {2, 2}, false, ALL_RINGS, false, {}},
        WaveCase{"eight neighbours", {2, 2}, true, ALL_RINGS, false, {}},
        WaveCase{"from a closed cell", {0, 0}, false, ALL_RINGS, false, {}},
        WaveCase{"three rings", {4, 3}, true, 3, false, {}},
        WaveCase{"up to a goal", {-2, -1}, false, ALL_RINGS, true, {8, 6}},
        WaveCase{"a goal beside the grid", {5, 5}, true, ALL_RINGS, true, {11, 8}},
        WaveCase{"from beside the grid", {-4, 3}, false, ALL_RINGS, false, {}},
        WaveCase{"from the far corner beside the grid", {11, 8}, true, ALL_RINGS, false, {}}),
    WaveCaseName);

TEST(CellWaveAreaTest, HoldsTheGridAndTwoCellsAroundIt)
{
    CellWave wave;
    wave.SetArea(LOW, HIGH);
    EXPECT_TRUE(wave.CanStartAt({LOW.x - 1, HIGH.y + 1}));
    EXPECT_FALSE(wave.CanStartAt({LOW.x - 2, 0}));
    EXPECT_TRUE(wave.Holds({LOW.x - 2, HIGH.y + 2}));
    EXPECT_FALSE(wave.Holds({HIGH.x + 3, 0}));
    EXPECT_EQ(wave.CellAt(wave.IndexOf({-1, 5})), (IsoCell{-1, 5}));

    wave.SetArea({0, 0}, {-1, -1});
    EXPECT_FALSE(wave.CanStartAt({0, 0})) << "an empty grid has no start";
}

} // namespace
