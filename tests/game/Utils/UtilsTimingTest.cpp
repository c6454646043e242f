/*
 * Drives the timing helpers of Utils frame by frame: waits, routines, repeating streams, and
 * promises made from tweens, sequences and async operations. Tests advance the loop with Frame or
 * Frames and then look at whether a promise is pending, resolved or rejected. Timed waits and
 * routines need a host registered globally in Utils, so such tests call UseHost first, and the
 * fixture's destructor takes the host away again.
 */
#include "Utils/Utils.h"

#include "game/GameLoopFixture.h"

#include "Game.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/scene/AsyncOperation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class UtilsTimingTest : public GameLoopFixture {
protected:
    // Utils is given the address of a member of this fixture. The destructor's body runs before
    // the members are destroyed, so clearing it here keeps a dangling host from reaching the next
    // test.
    ~UtilsTimingTest() override { Utils::setMainContainer(nullptr); }

    void UseHost() { Utils::setMainContainer(&_host); }

    // Steps frames until the tween has finished; fails after a bound.
    void FinishTween(const engine::Tween& tween)
    {
        for (int i = 0; i < 100 && tween.IsActive(); ++i) {
            Frame();
        }
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_FALSE(tween.IsActive());
    }

    // Both lambdas capture this, so tweens made within one test drive the same _value and must not
    // be stepped after the fixture is gone.
    engine::Tween FloatTween(float seconds)
    {
        return engine::Tween::To([this] { return _value; }, [this](float value) { _value = value; }, 1.0f, seconds);
    }

    // Counts the log lines of any level that complain about settling a promise which is no longer
    // pending.
    static std::size_t NotPendingLines(const LogRecord& log)
    {
        std::size_t count = 0;
        for (const auto& [level, text] : log.Lines()) {
            count += text.find("isn't pending") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Built for each test, but unknown to Utils until UseHost passes its address.
    engine::RoutineRunner _host{_application};
    float _value = 0.0f;
};

TEST_F(UtilsTimingTest, WaitOfZeroIsResolvedAtOnceWithOrWithoutAHost)
{
    LogRecord log;
    EXPECT_TRUE(Utils::Wait(0.0f).IsResolved());
    UseHost();
    EXPECT_TRUE(Utils::Wait(0.0f).IsResolved());
    // A zero wait returns before it needs the host, so even the call without one logs no warning.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UtilsTimingTest, WithoutAHostWaitsNeverSettleAndRoutinesDoNotStart)
{
    LogRecord log;
    auto wait = Utils::Wait(0.1f);
    bool ran = false;
    Utils::StartRoutine([](bool& flag) -> engine::Routine {
        flag = true;
        co_return;
    }(ran));
    Frames(20);
    EXPECT_TRUE(wait.IsPending());
    EXPECT_FALSE(ran);
    // One warning comes from Wait and one from StartRoutine.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{"_mb is null", "_mb is null"}));
}

TEST_F(UtilsTimingTest, WaitResolvesAfterThatMuchScaledTime)
{
    UseHost();
    auto wait = Utils::Wait(0.1f);
    // Four default frames must fall short of 0.1 s and six must reach it, which brackets the
    // moment without tying it to one exact frame.
    Frames(4);
    EXPECT_TRUE(wait.IsPending());
    Frames(2);
    EXPECT_TRUE(wait.IsResolved());

    engine::Time::SetTimeScale(0.0f);
    auto paused = Utils::Wait(0.1f);
    // With a scale of zero no scaled time passes, so 20 frames do not end a wait that six frames
    // ended above.
    Frames(20);
    EXPECT_TRUE(paused.IsPending());
}

TEST_F(UtilsTimingTest, StartRoutineRunsOnTheHost)
{
    UseHost();
    int steps = 0;
    // The counter is a parameter, not a capture: the lambda is a temporary that is gone when the
    // routine resumes, while the coroutine keeps its parameters in its own frame.
    Utils::StartRoutine([](int& count) -> engine::Routine {
        ++count;
        co_await engine::NextFrame{};
        ++count;
    }(steps));
    // The routine runs up to its first co_await inside the StartRoutine call, before any frame is
    // stepped.
    EXPECT_EQ(steps, 1);
    Frame();
    EXPECT_EQ(steps, 2);
}

TEST_F(UtilsTimingTest, NextFrameCountsFramesAfterTheCall)
{
    // Zero and negative counts have nothing to wait for and resolve at once.
    EXPECT_TRUE(Utils::NextFrame(0).IsResolved());
    EXPECT_TRUE(Utils::NextFrame(-5).IsResolved());

    auto one = Utils::NextFrame();
    auto two = Utils::NextFrame(2);
    EXPECT_TRUE(one.IsPending());
    Frame();
    EXPECT_TRUE(one.IsResolved());
    EXPECT_TRUE(two.IsPending());
    Frame();
    EXPECT_TRUE(two.IsResolved());
}

TEST_F(UtilsTimingTest, FrameAndTimeStreamsRunUntilDisposed)
{
    int frames = 0;
    int halves = 0;
    int seconds = 0;
    auto everyFrame = Utils::ForEachFrame([&] { ++frames; });
    auto everyHalf = Utils::ForEachTime(0.5f, [&] { ++halves; });
    auto everySecond = Utils::ForEachSecond([&] { ++seconds; });
    // 50 frames of 0.1 s make 5 s: 50 frame calls, 5 / 0.5 = 10 halves and 5 seconds.
    Frames(50, 0.1f);
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(halves, 10);
    EXPECT_EQ(seconds, 5);

    everyFrame.Dispose();
    everyHalf.Dispose();
    everySecond.Dispose();
    // Streams still alive would add 20, 4 and 2 calls here.
    Frames(20, 0.1f);
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(halves, 10);
    EXPECT_EQ(seconds, 5);
}

TEST(UtilsPercentTest, GetPercentMapsAndClampsIntoTheRange)
{
    struct Case {
        float Progress;
        float Expected;
    };
    // Progress is held to 0..1 and then mapped linearly: 0.5 gives 0.2 + 0.5 * 0.4 = 0.4, while
    // 1.5 stops at 0.6 and -1 at 0.2.
    for (const auto& c : std::vector<Case>{{0.5f, 0.4f}, {1.5f, 0.6f}, {-1.0f, 0.2f}, {0.0f, 0.2f}, {1.0f, 0.6f}}) {
        EXPECT_FLOAT_EQ(Utils::GetPercent(c.Progress, 0.2f, 0.6f), c.Expected) << c.Progress;
    }
}

TEST_F(UtilsTimingTest, SettleOnceSettlesOnlyPendingPromisesAndNeverLogs)
{
    LogRecord log;
    engine::Promise<void> promise;
    Utils::ResolveOnce(promise);
    Utils::RejectOnce(promise, std::make_exception_ptr(std::runtime_error("late")));
    Utils::ResolveOnce(promise);
    EXPECT_TRUE(promise.IsResolved());

    engine::Promise<int> valued;
    auto error = std::make_exception_ptr(std::runtime_error("first"));
    Utils::RejectOnce(valued, error);
    Utils::RejectOnce(valued);
    EXPECT_TRUE(valued.IsRejected());
    // Exception pointers are equal only when they refer to the same exception object, so this
    // shows that the second rejection did not replace the first.
    EXPECT_EQ(valued.Error(), error);

    engine::Promise<void> withoutException;
    Utils::RejectOnce(withoutException);
    EXPECT_TRUE(withoutException.IsRejected());
    // A rejection may carry no exception, so a null Error() does not mean success; IsRejected()
    // has to be asked.
    EXPECT_EQ(withoutException.Error(), nullptr);
    EXPECT_EQ(NotPendingLines(log), 0u);
}

TEST_F(UtilsTimingTest, AFloatTweenThatFinishesResolvesOneFrameAfterItCompletes)
{
    bool oldCallback = false;
    auto tween = FloatTween(0.1f).OnComplete([&] { oldCallback = true; });
    auto promise = Utils::ToPromise(tween, false);
    FinishTween(tween);
    EXPECT_FLOAT_EQ(_value, 1.0f);
    // FinishTween returns after the frame that ended the tween, and the promise settles on the
    // frame after that.
    EXPECT_TRUE(promise.IsPending());
    Frame();
    EXPECT_TRUE(promise.IsResolved());
    // The float and vector forms replace the tween's own completion callback.
    EXPECT_FALSE(oldCallback);
}

TEST_F(UtilsTimingTest, AKilledTweenSettlesOneFrameLaterByAlwaysComplete)
{
    LogRecord log;
    // The flag decides what a kill means: true resolves the promise, false rejects it without an
    // exception.
    for (bool alwaysComplete : {false, true}) {
        auto tween = FloatTween(1.0f);
        auto promise = Utils::ToPromise(tween, alwaysComplete);
        Frames(10);
        tween.Kill();
        EXPECT_TRUE(promise.IsPending()) << alwaysComplete;
        Frame();
        EXPECT_EQ(promise.IsResolved(), alwaysComplete);
        EXPECT_EQ(promise.IsRejected(), !alwaysComplete);
        EXPECT_EQ(promise.Error(), nullptr);
    }
    EXPECT_EQ(NotPendingLines(log), 0u);
}

TEST_F(UtilsTimingTest, ATweenKilledWithCompletionResolvesEvenWithoutAlwaysComplete)
{
    auto tween = FloatTween(1.0f);
    auto promise = Utils::ToPromise(tween, false);
    Frames(3);
    // Kill(true) completes the tween first, so it counts as finished and the flag passed above
    // does not matter.
    tween.Kill(true);
    Frame();
    EXPECT_TRUE(promise.IsResolved());
}

TEST_F(UtilsTimingTest, WrappingASequenceKeepsItsCompletionCallbackWhichRunsFirst)
{
    std::vector<std::string> order;
    auto sequence = engine::Sequence::Create().Append(FloatTween(0.1f)).OnComplete([&] { order.push_back("own"); });
    auto promise = Utils::ToPromise(sequence);
    promise.Then([&] { order.push_back("promise"); });
    for (int i = 0; i < 100 && sequence.IsActive(); ++i) {
        Frame();
    }
    // The sequence's own callback has run by the time it turns inactive, while the promise still
    // waits for its extra frame.
    EXPECT_EQ(order, std::vector<std::string>{"own"});
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"own", "promise"}));
}

TEST_F(UtilsTimingTest, AKilledSequenceRejectsByDefault)
{
    auto sequence = engine::Sequence::Create().Append(FloatTween(1.0f));
    // Without a second argument a killed sequence counts as not completed.
    auto promise = Utils::ToPromise(sequence);
    Frames(2);
    sequence.Kill();
    Frame();
    EXPECT_TRUE(promise.IsRejected());
}

TEST_F(UtilsTimingTest, AsyncOperationToPromiseResolvesWhenTheOperationIsDoneEvenIfItFailed)
{
    UseHost();
    engine::AsyncOperation done;
    done.Complete();
    // An operation that is already done needs no frame, whereas one that ends later is noticed on
    // the next frame.
    EXPECT_TRUE(Utils::AsyncOperationToPromise(done).IsResolved());

    engine::AsyncOperation loading;
    auto promise = Utils::AsyncOperationToPromise(loading);
    Frames(3);
    EXPECT_TRUE(promise.IsPending());
    loading.Complete();
    Frame();
    EXPECT_TRUE(promise.IsResolved());

    engine::AsyncOperation failing;
    auto failed = Utils::AsyncOperationToPromise(failing);
    // The exception does not reach the promise, which reports only that the operation ended;
    // success has to be read elsewhere.
    failing.Fail(std::make_exception_ptr(std::runtime_error("no scene")));
    Frame();
    EXPECT_TRUE(failed.IsResolved());
}

TEST_F(UtilsTimingTest, IsMainKnowsTheThreadTheGameWasCreatedOn)
{
    // Until Game::Create() runs, no thread counts as the main one, not even the one that runs the
    // test.
    EXPECT_FALSE(Utils::IsMain(std::this_thread::get_id()));
    Game::Create();
    EXPECT_TRUE(Utils::IsMain(std::this_thread::get_id()));
    std::thread::id other;
    // The join makes the write to other visible before it is read below.
    std::thread([&other] { other = std::this_thread::get_id(); }).join();
    EXPECT_FALSE(Utils::IsMain(other));
}

} // namespace
