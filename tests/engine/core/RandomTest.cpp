/*
 * Checks the seeded random source against recorded draws and against its bounds. The generator is
 * static state shared by the calls, so each test seeds it before drawing.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

// Orders rebuilt from a seed on every device follow from these sequences: a
// change here changes what players see.
TEST(RandomTest, IntRangeFollowsAFixedSequenceForASeed)
{
    Random::Seed(12345u);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(Random::IntRange(0, 9));
    }
    // Seeding again restarts the sequence, so the wide draws don't depend on how many narrow ones
    // came before.
    Random::Seed(12345u);
    std::vector<int> wide;
    for (int i = 0; i < 3; ++i) {
        wide.push_back(Random::IntRange(-180, 180));
    }

    EXPECT_EQ(drawn, (std::vector<int>{6, 6, 3, 3, 0, 7, 7, 2}));
    EXPECT_EQ(wide, (std::vector<int>{150, -39, -15}));
}

TEST(RandomTest, IntRangeStaysInsideItsBoundsAndAnEmptyRangeDrawsNothing)
{
    Random::Seed(7u);
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive: -3 to 1 may come up, 2 may not.
        const int small = Random::IntRange(-3, 2);
        ASSERT_GE(small, -3);
        ASSERT_LT(small, 2);
        // The width of this range doesn't fit in an int, so computing it in signed arithmetic
        // would overflow.
        const int whole = Random::IntRange(INT_MIN, INT_MAX);
        ASSERT_LT(whole, INT_MAX);
    }

    Random::Seed(7u);
    // The first raw output is noted here. The empty and the reversed range return their lower
    // bound, 5, and the generator must still yield this same output afterwards.
    const auto first = Random::Generator()();
    Random::Seed(7u);
    EXPECT_EQ(Random::IntRange(5, 5), 5);
    EXPECT_EQ(Random::IntRange(5, 1), 5);
    EXPECT_EQ(Random::Generator()(), first);
}

TEST(RandomTest, InsideUnitCircleFollowsAFixedSequenceAndStaysInside)
{
    Random::Seed(12345u);
    const Vector2 first = Random::InsideUnitCircle();
    const Vector2 second = Random::InsideUnitCircle();
    EXPECT_FLOAT_EQ(first.x, -0.36724889278411865f);
    EXPECT_FLOAT_EQ(first.y, -0.7385854721069336f);
    EXPECT_FLOAT_EQ(second.x, -0.5908795595169067f);
    EXPECT_FLOAT_EQ(second.y, 0.6528722047805786f);

    for (int i = 0; i < 2000; ++i) {
        const Vector2 point = Random::InsideUnitCircle();
        ASSERT_LE(point.x * point.x + point.y * point.y, 1.0f);
    }
}

} // namespace
} // namespace engine
