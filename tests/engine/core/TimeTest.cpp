/*
 * Checks the engine clock, whose static values Application::Step moves on and a new Application
 * resets. Tests that read or change the clock therefore make their own Application first. Scaled
 * and unscaled time are compared side by side, since only the former follows the time scale.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(TimeTest, ANewApplicationStartsTheClockAtZero)
{
    Application first;
    Time::SetTimeScale(3.0f);
    first.Step(0.5f);

    Application second;

    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Now(), 0.0);
    EXPECT_EQ(Time::UnscaledNow(), 0.0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST(TimeTest, EachFrameCountsOnceAndScalesItsDelta)
{
    Application application;
    application.Step(0.25f);
    Time::SetTimeScale(2.0f);
    application.Step(0.5f);

    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 0.75);
    // Each frame is scaled by the value in force when it runs: 0.25 * 1 + 0.5 * 2 = 1.25, against
    // 0.25 + 0.5 = 0.75 unscaled.
    EXPECT_DOUBLE_EQ(Time::Now(), 1.25);
}

TEST(TimeTest, TimeScaleZeroStopsScaledTimeOnly)
{
    Application application;
    Time::SetTimeScale(0.0f);
    application.Step(1.0f);

    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::Now(), 0.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 1.0);
}

TEST(TimeTest, RefusesANegativeScaleAndANonPositiveFixedDelta)
{
    Application application;
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), std::invalid_argument);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_GT(Time::FixedDeltaTime(), 0.0f);
}

TEST(TimeTest, ReachedForgivesTheRoundingOfSummedDeltas)
{
    double sum = 0.0;
    for (int i = 0; i < 10; ++i) {
        sum += 0.1;
    }
    // Ten additions of 0.1 end just below 1.0, so a plain >= would come one frame late. The slack
    // is small: 0.999 still counts as not reached.
    ASSERT_LT(sum, 1.0);
    EXPECT_TRUE(Time::Reached(sum, 1.0));
    EXPECT_FALSE(Time::Reached(0.999, 1.0));
}

} // namespace
} // namespace engine
