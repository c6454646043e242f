/*
 * Drives an Application frame by frame with Step, or through its own loop with Run, RunFrames and
 * RunFor, and checks what hooks and idle work observe. Hooks write into locals captured by
 * reference, and the test compares that record once the frames are over. The clock and the current
 * application are reached through static calls, so what a test reads there belongs to the
 * Application it has just built. FixedStepTest takes real time out of the loop, while IdleWorkTest
 * compares steady_clock readings with the deadlines the loop hands out. The last part destroys an
 * application while its callbacks still own objects that start animations.
 */
#include "engine/core/Application.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/Waits.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ApplicationTest, RunsThePhasesOfAFrameInOrder)
{
    Application application;
    std::vector<std::string> calls;
    // Registered out of order on purpose: the phase decides, not the order of adding.
    const std::vector<std::pair<FramePhase, std::string>> phases{
        {FramePhase::EndOfFrame, "end"},
        {FramePhase::Render, "render"},
        {FramePhase::Update, "update"},
        {FramePhase::Input, "input"},
        {FramePhase::Tweens, "tweens"},
        {FramePhase::MainThreadQueue, "queue"},
        {FramePhase::LateUpdate, "late"},
        {FramePhase::Network, "network"},
    };
    std::vector<Disposable> hooks;
    for (const auto& [phase, name] : phases) {
        // The init capture copies the name into the hook, since a structured binding cannot be
        // captured by plain name before C++20.
        hooks.push_back(application.AddHook(phase, [&calls, name = name] { calls.push_back(name); }));
    }

    application.Step(0.1f);

    EXPECT_EQ(calls, (std::vector<std::string>{"input", "network", "queue", "update", "late", "tweens", "render", "end"}));
}

TEST(ApplicationTest, TheFrameCountGoesUpBeforeTheFirstPhase)
{
    Application application;
    // Starts at -1, so a hook that never ran cannot pass for one that saw a count.
    int seen = -1;
    auto hook = application.AddHook(FramePhase::Input, [&] { seen = Time::FrameCount(); });
    application.Step(0.1f);
    EXPECT_EQ(seen, 1);
}

TEST(ApplicationTest, HooksOfAPhaseRunInTheOrderAdded)
{
    Application application;
    std::string order;
    auto a = application.AddHook(FramePhase::Update, [&] { order += "a"; });
    auto b = application.AddHook(FramePhase::Update, [&] { order += "b"; });
    auto c = application.AddHook(FramePhase::Update, [&] { order += "c"; });
    application.Step(0.1f);
    EXPECT_EQ(order, "abc");
}

TEST(ApplicationTest, AHookAddedDuringItsPhaseStartsOnTheNextFrame)
{
    Application application;
    int lateCalls = 0;
    Disposable late;
    auto adder = application.AddHook(FramePhase::Update, [&] {
        // An empty Disposable counts as disposed, so the first frame adds the hook, and the second
        // finds it live and adds no other.
        if (late.IsDisposed()) {
            late = application.AddHook(FramePhase::Update, [&] { ++lateCalls; });
        }
    });
    application.Step(0.1f);
    EXPECT_EQ(lateCalls, 0);
    application.Step(0.1f);
    EXPECT_EQ(lateCalls, 1);
}

TEST(ApplicationTest, AHookDisposedByAnEarlierOneDoesNotRunThatFrame)
{
    Application application;
    int calls = 0;
    Disposable second;
    // The handle is still empty when this hook is made. Capturing it by reference lets the hook
    // see the value assigned on the next line, before the step.
    auto first = application.AddHook(FramePhase::Update, [&] { second.Dispose(); });
    second = application.AddHook(FramePhase::Update, [&] { ++calls; });
    application.Step(0.1f);
    EXPECT_EQ(calls, 0);
}

TEST(ApplicationTest, AHookMayDisposeItself)
{
    Application application;
    int calls = 0;
    Disposable self;
    // The handle is declared first and assigned here because the hook has to refer to it; with
    // auto, its own initializer could not use it.
    self = application.AddHook(FramePhase::Update, [&] {
        ++calls;
        self.Dispose();
    });
    application.Step(0.1f);
    // The second frame shows that the hook is gone for good: the count stays at 1.
    application.Step(0.1f);
    EXPECT_EQ(calls, 1);
}

// A hook disposed while its phase runs must not move the hooks after it out
// of their turn, that frame or the next.
TEST(ApplicationTest, HooksDisposedDuringTheirPhaseLeaveTheOthersInTurn)
{
    // The numbers are indexes of the hooks "a", "b" and "c". With {1, 0}, "b" removes "a" after it
    // has run, so the first frame is still "abc" and the second is "bc". With {0, 2}, "a" removes
    // "c" before its turn, so "c" is absent from the first frame too.
    struct Case {
        int Disposer;
        int Disposed;
        std::string FirstFrame;
        std::string SecondFrame;
    };
    const Case cases[] = {
        {0, 0, "abc", "bc"},
        {1, 1, "abc", "ac"},
        {1, 0, "abc", "bc"},
        {0, 2, "ab", "ab"},
        {2, 0, "abc", "bc"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.Disposer) + " disposes " + std::to_string(test.Disposed));
        Application application;
        std::string order;
        Disposable hooks[3];
        for (int index = 0; index < 3; ++index) {
            // The index is captured by value because it changes with the loop; the handles and the
            // string are shared by reference.
            hooks[index] = application.AddHook(FramePhase::Update, [&, index] {
                order += static_cast<char>('a' + index);
                // A disposer that is still there disposes the same handle again in the second
                // frame, so this also covers a repeated Dispose, which must not disturb the order.
                if (index == test.Disposer) {
                    hooks[test.Disposed].Dispose();
                }
            });
        }
        application.Step(0.1f);
        EXPECT_EQ(order, test.FirstFrame);
        // Cleared so that the second comparison holds the second frame alone.
        order.clear();
        application.Step(0.1f);
        EXPECT_EQ(order, test.SecondFrame);
    }
}

TEST(ApplicationTest, AHookAddedAndDisposedInOnePassNeverRuns)
{
    Application application;
    std::string order;
    Disposable added;
    auto first = application.AddHook(FramePhase::Update, [&] {
        order += "a";
        // The handle is disposed again right after the add, so this is true in both frames and
        // each of them adds and drops a hook. An "x" in the result would mean that one of those
        // ran.
        if (added.IsDisposed()) {
            added = application.AddHook(FramePhase::Update, [&] { order += "x"; });
            added.Dispose();
        }
    });
    auto second = application.AddHook(FramePhase::Update, [&] { order += "b"; });
    application.Step(0.1f);
    application.Step(0.1f);
    EXPECT_EQ(order, "abab");
}

TEST(ApplicationTest, AThrowingHookIsLoggedAndTheFrameGoesOn)
{
    Application application;
    test::LogRecorder log;
    bool rendered = false;
    // Update comes before Render, so the render hook below can only run if the frame survives this
    // exception.
    auto bad = application.AddHook(FramePhase::Update, [] { throw std::runtime_error("broken component"); });
    auto render = application.AddHook(FramePhase::Render, [&] { rendered = true; });

    application.Step(0.1f);

    EXPECT_TRUE(rendered);
    // Counted before the second step, in which the hook throws and is logged once more.
    EXPECT_EQ(log.Count(LogLevel::Error, "broken component"), 1u);
    EXPECT_NO_THROW(application.Step(0.1f));
}

TEST(ApplicationTest, RefusesANegativeDeltaAndAFrameInsideAFrame)
{
    Application application;
    // A refused delta throws to the caller and is not counted as a frame, which the frame count at
    // the end confirms.
    EXPECT_THROW(application.Step(-0.1f), std::invalid_argument);

    test::LogRecorder log;
    // The inner Step throws inside a hook, so its exception is caught and logged like that of any
    // other hook, and the outer frame carries on.
    auto nested = application.AddHook(FramePhase::Update, [&] { application.Step(0.1f); });
    application.Step(0.1f);
    EXPECT_EQ(log.Count(LogLevel::Error, "inside a frame"), 1u);
    // Of the three calls to Step only the outer one counts.
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(ApplicationTest, ADisposableOutlivingTheApplicationIsSafe)
{
    Disposable hook;
    {
        Application application;
        hook = application.AddHook(FramePhase::Update, [] {});
    }
    // The handle now refers to an application that is gone, and disposing it must neither throw
    // nor reach into it.
    EXPECT_NO_THROW(hook.Dispose());
}

TEST(ApplicationTest, TheNewestApplicationIsCurrentUntilDestroyed)
{
    // Holds only if no application is alive when the test begins.
    EXPECT_EQ(Application::Current(), nullptr);
    {
        Application application;
        EXPECT_EQ(Application::Current(), &application);
    }
    EXPECT_EQ(Application::Current(), nullptr);
}

// Each frame moves time by 0.25 s whatever the real clock says. The value is exact in binary, so
// sums such as 3 * 0.25 = 0.75 can be compared closely.
class FixedStepTest : public testing::Test {
protected:
    FixedStepTest()
    {
        application.SetFixedStep(true);
        Time::SetFixedDeltaTime(0.25f);
        // Added before the hooks of the tests, so a test's own Update hook sees a count that
        // already includes the current frame.
        frames = application.AddHook(FramePhase::Update, [this] { ++frameCount; });
    }

    Application application;
    int frameCount = 0;
    Disposable frames;
};

TEST_F(FixedStepTest, RunFramesRunsExactlyThatManyFixedFrames)
{
    application.RunFrames(3);
    EXPECT_EQ(frameCount, 3);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 0.75);
}

TEST_F(FixedStepTest, RunForStopsOnceTheTimeIsUp)
{
    application.RunFor(1.0);
    // Four frames of 0.25 s reach 1.0 s exactly, and reaching the limit is enough: there is no
    // fifth frame.
    EXPECT_EQ(frameCount, 4);
}

TEST_F(FixedStepTest, QuitFromAHookEndsRunAfterThatFrame)
{
    std::string order;
    auto quitter = application.AddHook(FramePhase::Update, [&] {
        // True during the second frame, as the fixture's hook has already counted it.
        if (frameCount == 2) {
            application.Quit();
        }
    });
    auto render = application.AddHook(FramePhase::Render, [&] { order += "r"; });

    application.Run();

    EXPECT_EQ(frameCount, 2);
    // The second "r" shows that the frame in which Quit was called still goes through its later
    // phases.
    EXPECT_EQ(order, "rr");
    // Run uses up the request as it ends, so the next run is not stopped by it.
    EXPECT_FALSE(application.IsQuitRequested());
}

TEST_F(FixedStepTest, AQuitRequestedBeforeRunEndsItBeforeAnyFrame)
{
    application.Quit();
    application.Run();
    EXPECT_EQ(frameCount, 0);
    // The earlier Run consumed the request without running a frame, so this one proceeds normally.
    application.RunFrames(1);
    EXPECT_EQ(frameCount, 1);
}

// With no fixed step the deltas come from the real clock, so time is only checked against a lower
// bound: two later frames of about 5 ms give about 10 ms, twice the limit.
TEST(ApplicationTest, RealTimeRunMeasuresItsFrames)
{
    Application application;
    application.SetTargetFrameRate(200);
    application.RunFrames(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    // Paced to 200 a second, the later frames last about 5 ms each.
    EXPECT_GT(Time::UnscaledNow(), 0.005);
}

// The paced loop's wait between frames: what the idle work is handed, and that
// pacing holds whatever the work does.
class IdleWorkTest : public testing::Test {
protected:
    using Clock = std::chrono::steady_clock;

    IdleWorkTest()
    {
        application.SetTargetFrameRate(100);
        // The stamp is taken within the frame, so it lies after the frame's start and before the
        // idle work that follows the frame.
        rendered = application.AddHook(FramePhase::Render, [this] { renderedAt.push_back(Clock::now()); });
    }

    // Sets idle work that notes its deadline and returns false, which leaves the loop to wait out
    // the rest of the frame. The vector is captured by reference and must outlive the work.
    Disposable Record(std::vector<Clock::time_point>& deadlines)
    {
        return application.SetIdleWork([&deadlines](Clock::time_point nextFrame) {
            deadlines.push_back(nextFrame);
            return false;
        });
    }

    Application application;
    std::vector<Clock::time_point> renderedAt;
    Disposable rendered;
};

TEST_F(IdleWorkTest, GetsTheNextFrameStartAfterEachFrameAndTheLoopStillKeepsPace)
{
    std::vector<Clock::time_point> deadlines;
    auto work = Record(deadlines);
    const auto start = Clock::now();

    application.RunFrames(3);

    ASSERT_EQ(deadlines.size(), 3u);
    for (std::size_t frame = 0; frame < deadlines.size(); ++frame) {
        // The deadline is a frame start plus 10 ms and the stamp comes a little after that start,
        // so the gap is above zero and at most 10 ms.
        EXPECT_GT(deadlines[frame], renderedAt[frame]) << "frame " << frame;
        EXPECT_LE(deadlines[frame] - renderedAt[frame], std::chrono::milliseconds(10)) << "frame " << frame;
    }
    // The work returned at once, yet three frames at 100 a second still take 30 ms.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(29));
}

TEST_F(IdleWorkTest, AWorkWhoseAnswerCameStartsTheNextFrameAtOnce)
{
    int waits = 0;
    // True tells the loop to stop waiting. Calls 1 and 2 return true and call 3 returns false.
    auto work = application.SetIdleWork([&waits](Clock::time_point) { return ++waits <= 2; });
    const auto start = Clock::now();

    application.RunFrames(3);

    // The work is also called after the last frame, which makes three waits for three frames.
    EXPECT_EQ(waits, 3);
    // The first two frames end early; the third sleeps out its 10 ms.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(9));
    // Three full waits would take 30 ms, so a time below 25 ms means that waiting was cut short.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(25));
}

TEST_F(IdleWorkTest, OnlyTheNewestLiveWorkRuns)
{
    std::vector<Clock::time_point> older;
    std::vector<Clock::time_point> newer;
    auto first = Record(older);
    // Setting a second work replaces the first, whose handle then no longer controls anything.
    auto second = Record(newer);
    first.Dispose();

    application.RunFrames(1);
    EXPECT_EQ(older.size(), 0u);
    EXPECT_EQ(newer.size(), 1u) << "disposing a replaced work leaves the newer one";

    second.Dispose();
    application.RunFrames(1);
    // Still 1, because the disposed work was not called for this second run.
    EXPECT_EQ(newer.size(), 1u);
}

TEST_F(IdleWorkTest, AFixedStepLoopGivesTheWorkOneStepAndNeverSleeps)
{
    const float step = Time::FixedDeltaTime();
    // Long enough to tell sleeping from not sleeping: two slept steps would take a second, against
    // the 400 ms allowed below.
    Time::SetFixedDeltaTime(0.5f);
    std::vector<Clock::time_point> deadlines;
    auto work = Record(deadlines);
    application.SetFixedStep(true);
    const auto start = Clock::now();

    application.RunFrames(2);

    const auto took = Clock::now() - start;
    // The step is static and would outlive this test. It is put back before the first ASSERT,
    // which can leave the function early.
    Time::SetFixedDeltaTime(step);
    ASSERT_EQ(deadlines.size(), 2u);
    EXPECT_LT(took, std::chrono::milliseconds(400)) << "the work returned at once and nothing slept";
    for (std::size_t i = 0; i < deadlines.size(); ++i) {
        // The lower bound of 400 ms leaves 100 ms for the time between the frame's start and its
        // render stamp.
        const auto ahead = deadlines[i] - renderedAt[i];
        EXPECT_GT(ahead, std::chrono::milliseconds(400)) << "a step of real time for frame " << i;
        EXPECT_LE(ahead, std::chrono::milliseconds(500));
    }
}

TEST_F(IdleWorkTest, AThrowingWorkIsLoggedAndTheLoopGoesOn)
{
    test::LogRecorder log;
    auto work = application.SetIdleWork([](Clock::time_point) -> bool { throw std::runtime_error("transfer broke"); });

    application.RunFrames(2);

    EXPECT_EQ(renderedAt.size(), 2u);
    // One error for each of the two waits: a throw does not remove the work, which is called again
    // after the next frame.
    EXPECT_EQ(log.Count(LogLevel::Error, "transfer broke"), 2u);
}

TEST(ApplicationTest, AnIdleWorkDisposableOutlivingTheApplicationIsSafe)
{
    Disposable work;
    {
        Application application;
        work = application.SetIdleWork([](std::chrono::steady_clock::time_point) { return false; });
    }
    EXPECT_NO_THROW(work.Dispose());
}

// Whatever ends with the application's hooks and tweens may still close an
// animation on its way out, as a component destroyed at the end does.
class ClosesAnAnimationWhenItGoes {
public:
    // The result goes into a shared string because it is written during destruction and read after
    // the object is gone.
    explicit ClosesAnAnimationWhenItGoes(std::shared_ptr<std::string> seen) : _seen(std::move(seen)) {}
    // Not copyable, since the destructor of a copy would write a result of its own, possibly while
    // the application is still running.
    ClosesAnAnimationWhenItGoes(const ClosesAnAnimationWhenItGoes&) = delete;
    ClosesAnAnimationWhenItGoes& operator=(const ClosesAnAnimationWhenItGoes&) = delete;
    // Tries a tween, a sequence and a wait at the moment the last owner lets go. During teardown
    // the first two must come back inactive, and the wait stays pending because no next frame will
    // settle it.
    ~ClosesAnAnimationWhenItGoes()
    {
        float alpha = 1.0f;
        const bool tweenInert = !Tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.3f).IsActive();
        const bool sequenceInert = !Sequence::Create().AppendInterval(1.0f).IsActive();
        const bool waitPending = Waits::NextFrame().IsPending();
        *_seen = std::string(tweenInert ? "inert tween, " : "live tween, ") + (sequenceInert ? "inert sequence, " : "live sequence, ")
            + (waitPending ? "pending wait" : "settled wait");
    }

private:
    std::shared_ptr<std::string> _seen;
};

TEST(ApplicationTest, WhatItsHooksAndTweensHoldMayStartAnimationsWhileItEnds)
{
    using Holder = std::function<Disposable(Application&, std::shared_ptr<ClosesAnAnimationWhenItGoes>)>;
    // Each entry moves the object into a different kind of callback. Only the hook has a handle to
    // return; the other two return an empty one.
    const std::vector<std::pair<std::string, Holder>> holders{
        {"a running tween",
            [](Application&, std::shared_ptr<ClosesAnAnimationWhenItGoes> held) {
                // Five seconds outlast the single 0.1 s step, so the tween is still running, and
                // still owns the object, when the application ends.
                Tween::To([held] { return 0.0f; }, [](float) {}, 1.0f, 5.0f);
                return Disposable();
            }},
        {"a sequence's callback",
            [](Application&, std::shared_ptr<ClosesAnAnimationWhenItGoes> held) {
                Sequence::Create().AppendInterval(5.0f).AppendCallback([held] {});
                return Disposable();
            }},
        {"a frame hook", [](Application& application, std::shared_ptr<ClosesAnAnimationWhenItGoes> held) {
             return application.AddHook(FramePhase::Update, [held] {});
         }},
    };
    for (const auto& [name, hold] : holders) {
        SCOPED_TRACE(name);
        auto seen = std::make_shared<std::string>();
        Disposable kept;
        {
            auto application = std::make_unique<Application>();
            // The object is passed as a temporary, so once this returns only the callback keeps it
            // alive and its destructor runs when the application drops that callback.
            kept = hold(*application, std::make_shared<ClosesAnAnimationWhenItGoes>(seen));
            application->Step(0.1f);
            // Destroyed here rather than at the end of the scope, so the destructor's report is
            // ready for the checks below.
            application.reset();
        }
        EXPECT_EQ(*seen, "inert tween, inert sequence, pending wait");
        EXPECT_EQ(Application::Current(), nullptr);
    }
}

} // namespace
} // namespace engine
