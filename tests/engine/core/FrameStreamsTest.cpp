/*
 * Checks the per-frame and timed streams by stepping an Application with chosen deltas, so firing
 * times follow from plain sums. The streams take no application argument, so the fixture's
 * application has to be alive before one is made. Actions record frame numbers, times or counts,
 * which the tests compare after the steps.
 */
#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class FrameStreamsTest : public testing::Test {
protected:
    void StepFrames(int count, float delta)
    {
        for (int i = 0; i < count; ++i) {
            application.Step(delta);
        }
    }

    Application application;
};

TEST_F(FrameStreamsTest, EveryFrameRunsOnEachFollowingFrameInTheUpdatePhase)
{
    std::vector<int> frames;
    std::vector<std::string> phases;
    // Added before the stream, so "every" can only come first because of its phase.
    auto late = application.AddHook(FramePhase::LateUpdate, [&] { phases.push_back("late"); });
    auto subscription = FrameStreams::EveryFrame([&] {
        frames.push_back(Time::FrameCount());
        phases.push_back("every");
    });
    StepFrames(3, 0.1f);
    subscription.Dispose();
    StepFrames(2, 0.1f);

    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(phases.front(), "every");
}

TEST_F(FrameStreamsTest, EveryFrameMadeDuringAFrameStartsOnTheNext)
{
    std::vector<int> frames;
    Disposable stream;
    Disposable once;
    // Network runs before Update, so the stream could still have run in frame 1; the result shows
    // that it waits for frame 2.
    once = application.AddHook(FramePhase::Network, [&] {
        once.Dispose();
        stream = FrameStreams::EveryFrame([&] { frames.push_back(Time::FrameCount()); });
    });
    StepFrames(3, 0.1f);
    EXPECT_EQ(frames, (std::vector<int>{2, 3}));
}

TEST_F(FrameStreamsTest, IntervalKeepsToMultiplesOfItsPeriod)
{
    std::vector<double> fired;
    auto interval = FrameStreams::Interval(1.0f, [&] { fired.push_back(Time::Now()); });
    StepFrames(6, 0.4f);

    // Frames end at 0.4, 0.8, 1.2, 1.6, 2.0 and 2.4, and the first ones to reach 1.0 and 2.0 are
    // those at 1.2 and 2.0. Counting the second period from 1.2 would give 2.4 instead.
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[0], 1.2, 1e-6);
    EXPECT_NEAR(fired[1], 2.0, 1e-6);
}

TEST_F(FrameStreamsTest, IntervalCatchesUpOnALongFrame)
{
    int fired = 0;
    auto interval = FrameStreams::Interval(0.5f, [&] { ++fired; });
    application.Step(1.6f);
    // A step of 1.6 passes 0.5, 1.0 and 1.5, one call for each. The 0.1 left over counts on, so
    // 0.4 more reaches 2.0.
    EXPECT_EQ(fired, 3);
    application.Step(0.4f);
    EXPECT_EQ(fired, 4);
}

TEST_F(FrameStreamsTest, IntervalRunsOnScaledTime)
{
    int fired = 0;
    auto interval = FrameStreams::Interval(1.0f, [&] { ++fired; });
    Time::SetTimeScale(0.0f);
    StepFrames(5, 1.0f);
    EXPECT_EQ(fired, 0);
    Time::SetTimeScale(1.0f);
    application.Step(1.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(FrameStreamsTest, IntervalDisposedInsideItsActionStopsAtOnce)
{
    int fired = 0;
    Disposable interval;
    interval = FrameStreams::Interval(0.5f, [&] {
        ++fired;
        // The 2.0 s step covers four periods, so the calls still owed in the same frame must be
        // dropped too.
        interval.Dispose();
    });
    application.Step(2.0f);
    application.Step(2.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(FrameStreamsTest, IntervalKeepsRunningWhenItsHandleIsDropped)
{
    int fired = 0;
    FrameStreams::Interval(1.0f, [&] { ++fired; });
    StepFrames(3, 1.0f);
    EXPECT_EQ(fired, 3);
}

TEST_F(FrameStreamsTest, IntervalRefusesANonPositivePeriod)
{
    EXPECT_THROW(FrameStreams::Interval(0.0f, [] {}), std::invalid_argument);
    EXPECT_THROW(FrameStreams::Interval(-1.0f, [] {}), std::invalid_argument);
}

} // namespace
} // namespace engine
