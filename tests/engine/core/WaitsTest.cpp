/*
 * Checks promises that resolve after a number of frames, after some time or once a condition
 * holds. Application::Step is what moves them on, so ResolvedOn attaches a handler that notes the
 * frame number and then steps until it has run. Waits with nothing to wait for resolve within the
 * call and need no Application.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

class WaitsTest : public testing::Test {
protected:
    // The frame on which the promise resolved, stepping at most `frames` frames; -1 if it did not.
    int ResolvedOn(const Promise<void>& promise, int frames)
    {
        int resolvedOn = -1;
        // Attached before the first step: a promise that is already resolved reports the current
        // frame, and the loop below does not step at all.
        promise.Then([&resolvedOn] { resolvedOn = Time::FrameCount(); }).Done();
        for (int i = 0; i < frames && resolvedOn < 0; ++i) {
            application.Step(0.1f);
        }
        return resolvedOn;
    }

    Application application;
};

TEST_F(WaitsTest, NextFrameResolvesOnTheCountthFrameAfterTheCall)
{
    struct Case {
        int Count;
        int FramesLater;
    };
    application.Step(0.1f);
    for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        // Frame numbers keep rising from case to case, so the result is measured from the frame of
        // the call.
        int calledOn = Time::FrameCount();
        EXPECT_EQ(ResolvedOn(Waits::NextFrame(c.Count), 5) - calledOn, c.FramesLater) << "count " << c.Count;
    }
}

TEST_F(WaitsTest, NextFrameCalledDuringAFrameCountsFromTheFollowingOne)
{
    int resolvedOn = -1;
    Disposable once;
    // The wait starts early in frame 1, with the rest of that frame still to come. It must not
    // resolve there but on frame 2.
    once = application.AddHook(FramePhase::Input, [&] {
        once.Dispose();
        Waits::NextFrame(1).Then([&] { resolvedOn = Time::FrameCount(); }).Done();
    });
    application.Step(0.1f);
    EXPECT_EQ(resolvedOn, -1);
    application.Step(0.1f);
    EXPECT_EQ(resolvedOn, 2);
}

TEST_F(WaitsTest, ZeroSecondsResolvesAtOnce)
{
    EXPECT_TRUE(Waits::Seconds(0.0f).IsResolved());
    EXPECT_TRUE(Waits::UnscaledSeconds(0.0f).IsResolved());
}

TEST_F(WaitsTest, SecondsResolveOnTheFrameTheTimeIsReached)
{
    // Three frames of 0.1f add up to a hair under 0.3f; they still count as 0.3 s.
    EXPECT_EQ(ResolvedOn(Waits::Seconds(0.3f), 20), 3);
    // The first wait ended on frame 3, so ten more frames of 0.1 s lead to frame 13.
    EXPECT_EQ(ResolvedOn(Waits::Seconds(1.0f), 20), 13);
}

TEST_F(WaitsTest, TimeScaleZeroHoldsScaledWaitsButNotUnscaledOnes)
{
    Time::SetTimeScale(0.0f);
    auto scaled = Waits::Seconds(0.5f);
    auto unscaled = Waits::UnscaledSeconds(0.5f);
    for (int i = 0; i < 10; ++i) {
        application.Step(0.1f);
    }
    EXPECT_TRUE(scaled.IsPending());
    EXPECT_TRUE(unscaled.IsResolved());

    Time::SetTimeScale(1.0f);
    // Ten frames passed with scaled time standing still, so the whole 0.5 s is left: five more
    // frames, 10 + 5 = 15.
    EXPECT_EQ(ResolvedOn(scaled, 10), 15);
}

TEST_F(WaitsTest, ScaledWaitsFollowTheTimeScale)
{
    Time::SetTimeScale(2.0f);
    // Each frame is worth 0.2 s of scaled time, so one second takes five.
    EXPECT_EQ(ResolvedOn(Waits::Seconds(1.0f), 10), 5);
}

TEST_F(WaitsTest, UntilChecksAtOnceAndThenEveryFrame)
{
    EXPECT_TRUE(Waits::Until([] { return true; }).IsResolved());

    int checks = 0;
    // The first check is made by the call itself, the second on frame 1 and the third on frame 2,
    // which resolves the promise and ends the checking.
    auto promise = Waits::Until([&] { return ++checks == 3; });
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(ResolvedOn(promise, 10), 2);
    application.Step(0.1f);
    EXPECT_EQ(checks, 3);
}

TEST_F(WaitsTest, AThrowingConditionRejects)
{
    int frames = 0;
    // frames counts checks, and the first happens inside Until. The throw therefore comes on the
    // first Step, where it rejects the promise and does not leave Step, and no check follows it.
    auto promise = Waits::Until([&]() -> bool {
        if (++frames == 2) {
            throw std::runtime_error("gone");
        }
        return false;
    });
    application.Step(0.1f);
    application.Step(0.1f);
    ASSERT_TRUE(promise.IsRejected());
    EXPECT_EQ(DescribeException(promise.Error()), "gone");
    application.Step(0.1f);
    EXPECT_EQ(frames, 2);
}

TEST(WaitsWithoutApplicationTest, FrameWaitsNeedAnApplicationButImmediateOnesDoNot)
{
    ASSERT_EQ(Application::Current(), nullptr);
    EXPECT_THROW(Waits::NextFrame(1), std::logic_error);
    EXPECT_THROW(Waits::Seconds(1.0f), std::logic_error);
    // A count of zero resolves without waiting for a frame, so no Application is looked up.
    EXPECT_TRUE(Waits::NextFrame(0).IsResolved());
    EXPECT_TRUE(Waits::Seconds(0.0f).IsResolved());
}

} // namespace
} // namespace engine
