/*
 * Checks how a sequence places tweens, gaps and callbacks on one timeline and plays them as the
 * application steps. The tweens are linear and move the fixture's floats, so the value after a
 * step is the covered share of the way and can be worked out by hand. Callbacks add their name and
 * frame number to marks, which shows order and timing together. The application drives a sequence
 * from its creation without the test holding it, so many are built and dropped in one statement.
 */
#include "engine/core/Application.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenRunner.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

class SequenceTest : public testing::Test {
protected:
    // The tween keeps references to the target, so the target must outlive it. No start value is
    // passed; the tween reads it through the getter.
    static Tween Linear(float& target, float end, float duration)
    {
        return Tween::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    void StepFrames(int count, float delta)
    {
        for (int i = 0; i < count; ++i) {
            application.Step(delta);
        }
    }

    // Appends "name@frame" when called.
    std::function<void()> Mark(const std::string& name)
    {
        // The name is copied because the callback outlives this call, and the frame number is read
        // when the callback runs, not when it is made.
        return [this, name] { marks.push_back(name + "@" + std::to_string(Time::FrameCount())); };
    }

    Application application;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<std::string> marks;
};

TEST_F(SequenceTest, AppendedPartsRunOneAfterAnother)
{
    auto sequence = Sequence::Create().Append(Linear(a, 1.0f, 1.0f)).AppendInterval(0.5f).Append(Linear(b, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    application.Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    // Goes from 0.5 to 1.5 seconds: the first tween has ended, the gap has just run out and the
    // second stands at its start.
    application.Step(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, InsertJoinAndDelaysPlaceTweensInTime)
{
    // Join starts b together with a, so b runs from 0 to 2 seconds. The insert at 0.5 and the
    // delay of 0.5 add up, so c runs from 1 to 2 and is halfway at 1.5.
    auto sequence = Sequence::Create()
                        .Append(Linear(a, 1.0f, 1.0f))
                        .Join(Linear(b, 1.0f, 2.0f))
                        .Insert(0.5f, Linear(c, 1.0f, 1.0f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_EQ(c, 0.0f);
    application.Step(1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, ALaterTweenOfTheSameValueStartsWhereTheEarlierOneEnded)
{
    // The second tween reads its start when it is reached, even if one step crosses both. It goes
    // from 1 to 3 and is at 2 halfway; a start read on placement would give 1.5.
    Sequence::Create().Append(Linear(a, 1.0f, 1.0f)).Append(Linear(a, 3.0f, 1.0f));
    application.Step(1.5f);
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(SequenceTest, CallbacksRunOnTheFrameThatReachesTheirTime)
{
    // Time decides, not the order of the calls: "half" at 0.5 seconds comes in frame 5, before
    // "after a" in frame 10. A callback at time 0 waits for the first step, and reaching the end
    // runs complete and then kill.
    Sequence::Create()
        .AppendCallback(Mark("start"))
        .Append(Linear(a, 1.0f, 1.0f))
        .AppendCallback(Mark("after a"))
        .InsertCallback(0.5f, Mark("half"))
        .AppendInterval(0.5f)
        .OnComplete(Mark("complete"))
        .OnKill(Mark("kill"));
    StepFrames(20, 0.1f);
    EXPECT_EQ(marks, (std::vector<std::string>{"start@1", "half@5", "after a@10", "complete@15", "kill@15"}));
}

TEST_F(SequenceTest, ACallbackInALongFrameRunsOnceAfterThePartsBeforeIt)
{
    auto tween = Linear(a, 1.0f, 1.0f).OnComplete(Mark("a done"));
    Sequence::Create().Append(tween).AppendCallback(Mark("after a")).AppendInterval(1.0f);
    // One step jumps past the whole 2 seconds. The tween's completion still comes before the
    // callback placed at its end, and the second step repeats neither.
    application.Step(5.0f);
    application.Step(5.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"a done@1", "after a@1"}));
}

TEST_F(SequenceTest, TweensInsideRunTheirUpdateAndCompleteAndAreKilledWithTheSequence)
{
    // The inner tween completes in frame 1 but is killed only when the sequence ends in frame 2,
    // just before the sequence's own kill callback.
    auto inner = Linear(a, 1.0f, 0.5f).OnComplete(Mark("inner complete")).OnKill(Mark("inner kill"));
    auto sequence = Sequence::Create().Append(inner).AppendInterval(0.5f).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    StepFrames(2, 0.5f);
    EXPECT_EQ(marks, (std::vector<std::string>{"inner complete@1", "complete@2", "inner kill@2", "kill@2"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRepeatCallbacks)
{
    // A loop count of -1 repeats without end. A loop takes two frames, and frame 2 lands exactly
    // on its end without starting the next one, so the callback returns in frames 3 and 5.
    auto sequence = Sequence::Create().AppendCallback(Mark("tick")).AppendInterval(1.0f).SetLoops(-1);
    StepFrames(5, 0.5f);
    EXPECT_EQ(marks, (std::vector<std::string>{"tick@1", "tick@3", "tick@5"}));
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, ARestartedLoopPutsItsTweensBackToTheirStart)
{
    Sequence::Create().AppendInterval(0.5f).Append(Linear(a, 1.0f, 0.5f)).SetLoops(2);
    StepFrames(3, 0.25f);
    // The tween fills the second half of each 1 second loop, so 0.75 seconds is its middle.
    EXPECT_FLOAT_EQ(a, 0.5f);
    // The second loop has not reached the tween yet, which shows its start again.
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndMeetTheCallbacksAgain)
{
    Sequence::Create()
        .Append(Linear(a, 1.0f, 1.0f))
        .InsertCallback(0.25f, Mark("quarter"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("complete"));
    // At 1.5 seconds the second loop is halfway back. The callback at 0.25 is passed in frame 1
    // and again at 1.75 seconds in frame 4, and the sequence ends where it began, at 0.
    StepFrames(3, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"quarter@1", "quarter@4", "complete@4"}));
}

TEST_F(SequenceTest, KillWithCompleteShowsTheEndWithoutTheCallbacksOnTheWay)
{
    auto sequence = Sequence::Create()
                        .Append(Linear(a, 1.0f, 1.0f))
                        .AppendCallback(Mark("on the way"))
                        .Append(Linear(b, 2.0f, 1.0f))
                        .OnComplete(Mark("complete"))
                        .OnKill(Mark("kill"));
    application.Step(0.5f);
    // Puts both tweens at their end, even the one that hadn't started, and runs complete and kill
    // but not the callback between them.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"complete@1", "kill@1"}));
}

TEST_F(SequenceTest, KillWithoutCompleteLeavesValuesWhereTheyAre)
{
    auto inner = Linear(a, 1.0f, 1.0f).OnKill(Mark("inner kill"));
    auto sequence = Sequence::Create().Append(inner).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    application.Step(0.5f);
    // Without the argument the value stays at 0.5 and complete isn't called, but the kill
    // callbacks still run, the inner one first.
    sequence.Kill();
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(marks, (std::vector<std::string>{"inner kill@1", "kill@1"}));
}

TEST_F(SequenceTest, ALinkedSequenceDiesSilentlyWithItsOwner)
{
    auto owner = std::make_shared<int>(0);
    Sequence::Create()
        .Append(Linear(a, 1.0f, 1.0f).OnKill(Mark("inner kill")))
        .AppendCallback(Mark("callback"))
        .SetLink(owner)
        .OnKill(Mark("kill"));
    application.Step(0.5f);
    // The link doesn't keep the owner alive. The next step removes the sequence without moving the
    // value and, unlike Kill, without calling the kill callbacks.
    owner.reset();
    application.Step(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(application.Tweens().Count(), 0u);
}

TEST_F(SequenceTest, ATweenInsideWhoseOwnerIsGoneIsSkippedWhileTheRestGoesOn)
{
    auto owner = std::make_shared<int>(0);
    // The link belongs to the first tween alone, so losing the owner freezes a at 0.5 while b goes
    // on to 0.75.
    Sequence::Create().Append(Linear(a, 1.0f, 1.0f).SetLink(owner).OnKill(Mark("inner kill"))).Join(Linear(b, 1.0f, 1.0f));
    application.Step(0.5f);
    owner.reset();
    application.Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_TRUE(marks.empty());
}

TEST_F(SequenceTest, ACallbackThatKillsTheSequenceStopsTheRestOfTheFrame)
{
    // Declared before it is built, so that the callback can capture it by reference; the callback
    // runs only in the step, after the assignment.
    Sequence sequence;
    sequence = Sequence::Create()
                   .AppendCallback([&] { sequence.Kill(); })
                   .Join(Linear(a, 1.0f, 1.0f))
                   .AppendCallback(Mark("later"));
    // Long enough for the whole sequence, but the callback at time 0 ends it before the tween or
    // the later callback gets a turn.
    application.Step(2.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(marks.empty());
}

TEST_F(SequenceTest, RefusesChangesOnceItHasStartedAndTweensAlreadyPlaced)
{
    test::LogRecorder log;
    auto placed = Linear(a, 1.0f, 1.0f);
    auto sequence = Sequence::Create().Append(placed);
    Sequence::Create().Append(placed);
    EXPECT_EQ(log.Count(LogLevel::Warning, "already in a sequence"), 1u);

    application.Step(0.1f);
    // Both calls are refused with a warning each, and the duration stays 1. A refused Append still
    // returns something to chain on.
    sequence.Append(Linear(b, 1.0f, 1.0f)).AppendCallback(Mark("late"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "has started"), 2u);
}

TEST_F(SequenceTest, PlacedTweensAreDrivenOnlyByTheSequence)
{
    auto inner = Linear(a, 1.0f, 1.0f);
    auto sequence = Sequence::Create().Append(inner).Pause();
    application.Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    // Two objects were created, but the runner counts the sequence alone. That is why pausing it
    // also holds the inner tween still.
    EXPECT_EQ(application.Tweens().Count(), 1u);
    sequence.Play();
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, AnUnscaledSequenceRunsWhileTimeIsStopped)
{
    Sequence::Create().AppendInterval(1.0f).AppendCallback(Mark("done")).SetUnscaled();
    // Stops scaled time before the first step. The unscaled sequence still counts the two steps of
    // 0.5 seconds and reaches its callback in frame 2.
    Time::SetTimeScale(0.0f);
    StepFrames(2, 0.5f);
    EXPECT_EQ(marks, (std::vector<std::string>{"done@2"}));
}

} // namespace
} // namespace engine
