/*
 * Checks when coroutines run, pause, end and fail, by stepping an Application by hand.
 * StartRoutine runs a routine up to its first pause on the spot; later steps resume it in the
 * update phase until it ends, throws, is stopped or loses its runner. The coroutines write frame
 * numbers or texts into variables that the test owns and passes by reference, so those must
 * outlive the routine's last resume. Expected frame numbers count from 0 in each test, with a new
 * Application built for each.
 */
#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class RoutineTest : public testing::Test {
protected:
    void StepFrames(int count, float delta = 0.1f)
    {
        for (int i = 0; i < count; ++i) {
            application.Step(delta);
        }
    }

    Application application;
    // Declared after the application, so it is destroyed first, while the application it was given
    // still exists.
    RoutineRunner runner{application};
    std::vector<int> marks;
};

// Leaves one mark before each pause and one after the last, so 2 frames started at frame 0 give 0,
// 1, 2.
Routine MarkEachFrame(std::vector<int>& marks, int frames)
{
    for (int i = 0; i < frames; ++i) {
        marks.push_back(Time::FrameCount());
        co_await NextFrame{};
    }
    marks.push_back(Time::FrameCount());
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstPauseThenOncePerFrame)
{
    auto handle = runner.StartRoutine(MarkEachFrame(marks, 2));
    EXPECT_EQ(marks, (std::vector<int>{0}));
    // Two steps more than the routine needs, to show that it adds nothing once it has ended.
    StepFrames(4);
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, ResumesInTheUpdatePhase)
{
    std::string order;
    auto input = application.AddHook(FramePhase::Input, [&] { order += "i"; });
    auto late = application.AddHook(FramePhase::LateUpdate, [&] { order += "l"; });
    // The string is a parameter and not a capture: the lambda object is a temporary that is gone
    // when the routine resumes, while parameters are kept in the coroutine frame.
    runner.StartRoutine([](std::string& order) -> Routine {
        co_await NextFrame{};
        order += "r";
    }(order));
    application.Step(0.1f);
    EXPECT_EQ(order, "irl");
}

Routine WaitThenMark(std::vector<int>& marks, float seconds, bool unscaled)
{
    if (unscaled) {
        co_await WaitUnscaled{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    marks.push_back(Time::FrameCount());
}

TEST_F(RoutineTest, WaitSecondsCountsScaledTimeAndWaitUnscaledRealTime)
{
    // At scale 0 the ten frames add no scaled time, while five of them at 0.1 seconds end the
    // unscaled wait in frame 5. Back at scale 1, the scaled wait needs five frames more and ends
    // in frame 15.
    Time::SetTimeScale(0.0f);
    std::vector<int> scaled;
    std::vector<int> unscaled;
    runner.StartRoutine(WaitThenMark(scaled, 0.5f, false));
    runner.StartRoutine(WaitThenMark(unscaled, 0.5f, true));
    StepFrames(10);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(unscaled, (std::vector<int>{5}));

    Time::SetTimeScale(1.0f);
    StepFrames(5);
    EXPECT_EQ(scaled, (std::vector<int>{15}));
}

TEST_F(RoutineTest, AZeroWaitGoesOnWithoutPausing)
{
    // Neither wait pauses, so both marks are made inside StartRoutine and carry frame 0.
    runner.StartRoutine(WaitThenMark(marks, 0.0f, false));
    runner.StartRoutine(WaitThenMark(marks, 0.0f, true));
    EXPECT_EQ(marks, (std::vector<int>{0, 0}));
}

// Takes the promise by value, so the paused frame keeps a handle of its own. A rejection comes out
// of the co_await as an exception, which leaves seen empty and fills failure.
Routine AwaitValue(Promise<int> promise, std::optional<int>& seen, std::string& failure)
{
    try {
        seen = co_await promise;
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

TEST_F(RoutineTest, AwaitingAPromiseResumesOnTheUpdateAfterItSettles)
{
    Promise<int> promise;
    std::optional<int> seen;
    std::string failure;
    runner.StartRoutine(AwaitValue(promise, seen, failure));
    StepFrames(2);
    EXPECT_FALSE(seen);

    // Settling only makes the routine ready to go on. It resumes in the update of the next step,
    // not inside Resolve as a Then continuation would.
    promise.Resolve(42);
    EXPECT_FALSE(seen);
    application.Step(0.1f);
    EXPECT_EQ(seen, 42);
}

TEST_F(RoutineTest, AwaitingASettledPromiseGoesOnAtOnce)
{
    std::optional<int> seen;
    std::string failure;
    runner.StartRoutine(AwaitValue(Promise<int>::Resolved(7), seen, failure));
    EXPECT_EQ(seen, 7);
}

TEST_F(RoutineTest, ARejectedPromiseThrowsInsideTheRoutine)
{
    struct Case {
        std::exception_ptr Error;
        std::string Expected;
    };
    // A null rejection has no exception to rethrow, so the co_await throws one with a fixed text
    // of its own.
    for (const Case& c : {Case{std::make_exception_ptr(std::runtime_error("no network")), "no network"},
             Case{nullptr, "awaited promise was rejected without an exception"}}) {
        Promise<int> promise;
        std::optional<int> seen;
        std::string failure;
        runner.StartRoutine(AwaitValue(promise, seen, failure));
        promise.Reject(c.Error);
        application.Step(0.1f);
        EXPECT_FALSE(seen);
        EXPECT_EQ(failure, c.Expected);
    }
}

Routine Inner(std::vector<std::string>& log, bool fail)
{
    log.push_back("inner start");
    co_await NextFrame{};
    // Thrown after the pause, so the exception has to reach the outer routine from a later resume
    // and not from the starting call.
    if (fail) {
        throw std::runtime_error("inner failed");
    }
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log, bool fail)
{
    log.push_back("outer start");
    try {
        co_await Inner(log, fail);
    } catch (const std::exception& error) {
        log.push_back(std::string("caught ") + error.what());
    }
    log.push_back("outer end " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItAndGoesOnWhenItEnds)
{
    std::vector<std::string> log;
    runner.StartRoutine(Outer(log, false));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // One step finishes both routines: the outer one goes on in the frame in which the inner one
    // ends, hence "outer end 1" and not 2.
    application.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end 1"}));
}

TEST_F(RoutineTest, AnInnerRoutinesExceptionIsThrownInTheOuterOne)
{
    std::vector<std::string> log;
    runner.StartRoutine(Outer(log, true));
    application.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "caught inner failed", "outer end 1"}));
}

// Placed as a local in a coroutine, it counts destroyed coroutine frames, including those that
// never run to their end.
struct DestroyCounter {
    int& Destroyed;
    ~DestroyCounter() { ++Destroyed; }
};

Routine Forever(int& resumes, int& destroyed)
{
    DestroyCounter counter{destroyed};
    while (true) {
        co_await NextFrame{};
        ++resumes;
    }
}

Routine OuterForever(int& resumes, int& destroyed)
{
    DestroyCounter counter{destroyed};
    co_await Forever(resumes, destroyed);
}

TEST_F(RoutineTest, AStoppedRoutineNeverResumesAndItsFramesAreFreed)
{
    int resumes = 0;
    int destroyed = 0;
    auto handle = runner.StartRoutine(OuterForever(resumes, destroyed));
    auto done = handle.ToPromise();
    StepFrames(2);
    // Stop destroys the outer frame and the inner one it awaits before it returns, which makes 2.
    // The resumes stay at the 2 of the steps before, and the promise of a stopped routine is
    // neither resolved nor rejected.
    handle.Stop();
    EXPECT_EQ(destroyed, 2);
    StepFrames(3);
    EXPECT_EQ(resumes, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(done.IsPending());
}

TEST_F(RoutineTest, ARoutineMayStopItself)
{
    auto handle = std::make_shared<RoutineHandle>();
    int afterStop = 0;
    *handle = runner.StartRoutine([](std::shared_ptr<RoutineHandle> self, int& afterStop) -> Routine {
        // The pause lets StartRoutine return and fill in the shared handle before the routine uses
        // it.
        co_await NextFrame{};
        // A running coroutine can't be destroyed from within, so it goes on to its next pause. The
        // first increment therefore still happens and the second doesn't.
        self->Stop();
        ++afterStop;
        co_await NextFrame{};
        ++afterStop;
    }(handle, afterStop));
    StepFrames(3);
    EXPECT_EQ(afterStop, 1);
    EXPECT_FALSE(handle->IsRunning());
}

TEST_F(RoutineTest, DestroyingTheRunnerStopsItsRoutines)
{
    int resumes = 0;
    int destroyed = 0;
    RoutineHandle handle;
    {
        RoutineRunner host(application);
        handle = host.StartRoutine(Forever(resumes, destroyed));
        application.Step(0.1f);
    }
    // The paused frame went with its runner. The handle outlives both, reports that nothing is
    // running and accepts another Stop.
    EXPECT_EQ(destroyed, 1);
    StepFrames(2);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_NO_THROW(handle.Stop());
}

Routine Throwing(int& after)
{
    co_await NextFrame{};
    throw std::runtime_error("bad data");
    ++after;
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    test::LogRecorder log;
    int after = 0;
    auto failing = runner.StartRoutine(Throwing(after));
    auto other = runner.StartRoutine(MarkEachFrame(marks, 3));
    auto done = failing.ToPromise();

    // The exception stays inside Step: it is logged once and rejects the promise, while the other
    // routine goes on marking up to frame 3.
    EXPECT_NO_THROW(StepFrames(4));

    EXPECT_EQ(log.Count(LogLevel::Error, "bad data"), 1u);
    ASSERT_TRUE(done.IsRejected());
    EXPECT_EQ(DescribeException(done.Error()), "bad data");
    EXPECT_EQ(after, 0);
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, ToPromiseResolvesWhenTheRoutineEnds)
{
    auto done = runner.StartRoutine(MarkEachFrame(marks, 2)).ToPromise();
    StepFrames(1);
    EXPECT_TRUE(done.IsPending());
    StepFrames(1);
    EXPECT_TRUE(done.IsResolved());
    // An empty Routine has nothing to run and counts as ended as soon as it is started.
    EXPECT_TRUE(runner.StartRoutine(Routine()).ToPromise().IsResolved());
}

TEST_F(RoutineTest, ARoutineStartedByARoutineRunsAtOnceAndIsResumedFromTheNextFrame)
{
    std::vector<int> inner;
    runner.StartRoutine([](RoutineRunner& runner, std::vector<int>& inner) -> Routine {
        co_await NextFrame{};
        // Runs in frame 1, while the runner is resuming its routines. The new routine marks 1 at
        // once but isn't resumed again in that frame, or 1 would appear twice.
        runner.StartRoutine(MarkEachFrame(inner, 2));
    }(runner, inner));
    StepFrames(4);
    EXPECT_EQ(inner, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace engine
