/*
 * Drives tweens through a real Application, one Step at a time, and checks the values they write
 * and the callbacks they run. Tween::To hands a tween to the runner of the current Application,
 * which reads the start through the getter when the tween first moves and from then on writes
 * through the setter. The returned handle sets options, pauses or kills, and turns inert once the
 * tween is over. Step sizes are chosen so that the expected value can be worked out by hand from
 * the ease, the delay and the loops.
 */
#include "engine/core/Application.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenRunner.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Gives each test an Application and one float to move. writes counts the setter calls, which
// tells a tween that has not moved from one that wrote the same value again, and events collects
// letters from the callbacks so that their order can be compared as one string.
class TweenTest : public testing::Test {
protected:
    Tween ValueTo(float end, float duration)
    {
        return Tween::To([this] { return value; }, [this](float v) {
            value = v;
            ++writes;
        }, end, duration);
    }

    void StepFrames(int count, float delta)
    {
        for (int i = 0; i < count; ++i) {
            application.Step(delta);
        }
    }

    Application application;
    float value = 0.0f;
    int writes = 0;
    std::string events;
};

TEST(TweenEasingTest, ValuesAtPointsOfTheWay)
{
    struct Case {
        Ease Curve;
        float At;
        float Expected;
    };
    // The in-out curves are sampled in both halves, because each half has its own formula. The
    // Back and Elastic samples lie outside 0 to 1: OutBack at half way expects x at about 10.88,
    // beyond the end value of 10.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InOutCirc, 0.75f, 0.9330127f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::Flash, 0.25f, 0.03125f},
        {Ease::Flash, 0.5f, 0.5f},
        {Ease::Flash, 0.75f, 0.96875f},
    };
    for (const Case& c : cases) {
        Application fresh;
        float x = 0.0f;
        Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 2.0f).SetEase(c.Curve);
        // A single step lands on the wanted fraction of the two seconds. For InQuad at 0.5 that is
        // one second, and x should be 10 * 0.25 = 2.5.
        fresh.Step(2.0f * c.At);
        EXPECT_NEAR(x, 10.0f * c.Expected, 1e-4f) << "ease " << static_cast<int>(c.Curve) << " at " << c.At;
    }
}

TEST(EasingTest, EveryCurveRunsFromZeroToOne)
{
    // Walks the enum by number, so it relies on Flash being the last curve and on values without
    // gaps. A curve added after Flash is not covered until this bound moves.
    for (int curve = 0; curve <= static_cast<int>(Ease::Flash); ++curve) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(curve), 0.0f), 0.0f) << curve;
        EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(curve), 1.0f), 1.0f) << curve;
        // Progress past the end is held at the end, so a long frame cannot carry a value beyond
        // its target.
        EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(curve), 1.5f), 1.0f) << curve;
    }
}

TEST(EasingTest, FlashIsSymmetricAndSteeperThanInOutCubic)
{
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f - t), 1.0f - Easing::Evaluate(Ease::Flash, t), 1e-5f) << t;
    }
    // InOutCubic gives 4 * 0.027 = 0.108 here. Flash, whose samples in the table above fit 8 * t^4
    // in the first half, gives about 0.065: it starts slower and so has to be steeper in the
    // middle.
    EXPECT_LT(Easing::Evaluate(Ease::Flash, 0.3f), Easing::Evaluate(Ease::InOutCubic, 0.3f));
}

TEST(EasingTest, OutBounceNeverPassesItsEnd)
{
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        EXPECT_LE(Easing::Evaluate(Ease::OutBounce, t), 1.0f) << t;
    }
}

TEST_F(TweenTest, AYoyoDipGoesOutAlongItsCurveAndComesBack)
{
    // Each loop takes 0.3 s and covers 90 units, from 10 down to -80. The first step is a quarter
    // of the way down, where Flash gives 0.03125, so the value is 10 - 2.8125 = 7.1875.
    ValueTo(-80.0f, 0.3f).SetEase(Ease::Flash).SetLoops(2, LoopType::Yoyo);
    value = 10.0f;  // read when the tween first moves, not when it is made
    application.Step(0.075f);
    EXPECT_NEAR(value, 10.0f - 90.0f * 0.03125f, 1e-3f);
    application.Step(0.075f);
    EXPECT_NEAR(value, -35.0f, 1e-3f);
    application.Step(0.15f);
    EXPECT_NEAR(value, -80.0f, 1e-3f);
    // Now at 0.525 s, which is 0.225 s or three quarters into the second loop. Going backwards,
    // that is the point a quarter of the way out, so the first value returns.
    application.Step(0.225f);
    EXPECT_NEAR(value, 10.0f - 90.0f * 0.03125f, 1e-3f) << "on the way back";
    application.Step(0.1f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(application.Tweens().Count(), 0u);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad)
{
    ValueTo(1.0f, 1.0f);
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, StartsFromTheValueItFindsWhenItStartsMoving)
{
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    value = 0.5f;
    application.Step(0.5f);
    // Half of the way from 0.5 to 1. A start taken when the tween was made would be 0 and give 0.5
    // instead.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, DoesNotMoveOnTheFrameItIsMade)
{
    Disposable once;
    // The hook removes itself on its first call, so exactly one tween is made, in the middle of a
    // frame. once is declared beforehand because the lambda refers to it.
    once = application.AddHook(FramePhase::Update, [&] {
        once.Dispose();
        ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    });
    application.Step(0.5f);
    EXPECT_EQ(writes, 0);
    // Only this frame's 0.5 s counts. Had the frame of creation counted too, the tween would
    // already be at 1.
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, WaitsOutItsDelay)
{
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    application.Step(0.4f);
    EXPECT_EQ(writes, 0);
    // The delay runs out within this frame and the rest is not lost: 0.4 + 0.35 - 0.5 = 0.25 s of
    // movement.
    application.Step(0.35f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

TEST_F(TweenTest, CompletesWithUpdateThenCompleteThenKill)
{
    auto tween = ValueTo(1.0f, 1.0f)
                     .OnUpdate([&] { events += "u"; })
                     .OnComplete([&] { events += "c"; })
                     .OnKill([&] { events += "k"; });
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
    StepFrames(10, 0.1f);
    // The tenth frame still reports its update before completion, and kill comes last even when
    // the tween ends by itself.
    EXPECT_EQ(events, "uuuuuuuuuuck");
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(application.Tweens().Count(), 0u);

    // The handle of a finished tween is inert.
    tween.OnComplete([&] { events += "!"; }).Kill(true);
    EXPECT_EQ(events, "uuuuuuuuuuck");
    EXPECT_EQ(tween.Duration(), 0.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCallsOnlyOnKill)
{
    auto tween = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { events += "c"; }).OnKill([&] {
        events += "k";
    });
    application.Step(0.5f);
    tween.Kill();
    application.Step(0.5f);
    EXPECT_EQ(events, "k");
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesFirst)
{
    // Writing the value into events from inside OnComplete proves that the end value was set
    // before the callback ran.
    auto tween = ValueTo(4.0f, 1.0f).SetDelay(2.0f).OnComplete([&] { events += "c" + std::to_string(value); }).OnKill([&] {
        events += "k";
    });
    application.Step(0.5f);
    // Only 0.5 s of the 2 s delay has passed, so the jump to the end must also skip the rest of
    // the delay.
    tween.Kill(true);
    EXPECT_EQ(events, "c" + std::to_string(4.0f) + "k");
}

TEST_F(TweenTest, KillingAnUnstartedTweenWithCompleteTakesItsStartFromTheGetter)
{
    value = 2.0f;
    // Two yoyo loops end where they began, so completing must first read the 2 through the getter.
    // A start left at zero would write 0 here.
    ValueTo(4.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo).Kill(true);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST(TweenLoopTest, LoopsRestartOrGoBackAndForth)
{
    struct Case {
        LoopType Type;
        float AtOneAndAQuarter;
        float AtEnd;
    };
    for (const Case& c : {Case{LoopType::Restart, 0.25f, 1.0f}, Case{LoopType::Yoyo, 0.75f, 0.0f}}) {
        Application fresh;
        float x = 0.0f;
        std::string seen;
        auto tween = Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(2, c.Type)
                         .OnComplete([&] { seen += "c"; });
        // Five quarter steps are one whole loop and a quarter of the next. Restart is then at 0.25
        // on its way up, Yoyo at 0.75 on its way down.
        for (int i = 0; i < 5; ++i) {
            fresh.Step(0.25f);
        }
        EXPECT_NEAR(x, c.AtOneAndAQuarter, 1e-5f);
        EXPECT_EQ(seen, "");
        // Three more make 2.0 s, the end of both loops. Completion is reported once for the whole
        // tween, not at the end of each loop.
        for (int i = 0; i < 3; ++i) {
            fresh.Step(0.25f);
        }
        EXPECT_NEAR(x, c.AtEnd, 1e-5f);
        EXPECT_EQ(seen, "c");
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete)
{
    auto tween = ValueTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { events += "c"; });
    // 41 * 0.25 = 10.25 s, or 20.5 loops of half a second, so the value is half way whichever
    // direction the loop runs.
    StepFrames(41, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(events, "");
}

TEST_F(TweenTest, AZeroDurationTweenEndsOnItsFirstFrameEvenWhenLoopingForever)
{
    // A loop without length would never use up any time, so zero duration has to win over the
    // endless count.
    ValueTo(3.0f, 0.0f).SetLoops(-1).OnComplete([&] { events += "c"; });
    application.Step(0.1f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(events, "c");
}

TEST_F(TweenTest, ScaledTweensStopWithTheTimeScaleUnscaledOnesDoNot)
{
    float unscaled = 0.0f;
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0.0f);
    application.Step(0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, APausedTweenHoldsUntilPlayed)
{
    auto tween = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    application.Step(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    // The 0.5 s spent paused are not made up for: 0.25 before and 0.25 after give 0.5.
    application.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, ALinkedTweenDiesSilentlyWithItsOwner)
{
    auto owner = std::make_shared<int>(0);
    auto tween = ValueTo(1.0f, 1.0f)
                     .SetLink(owner)
                     .OnUpdate([&] { events += "u"; })
                     .OnComplete([&] { events += "c"; })
                     .OnKill([&] { events += "k"; });
    application.Step(0.25f);
    // This drops the last reference, which works only because the link does not keep its owner
    // alive.
    owner.reset();
    int writesBefore = writes;
    application.Step(0.25f);
    // The setter must not run again, since in real use it would write into an object that no
    // longer exists.
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(events, "u");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillingATweenWhoseOwnerIsGoneCallsNothing)
{
    auto owner = std::make_shared<int>(0);
    auto tween = ValueTo(1.0f, 1.0f).SetLink(owner).OnComplete([&] { events += "c"; }).OnKill([&] { events += "k"; });
    owner.reset();
    // Completing would normally write the end value and run both callbacks. A dead owner overrides
    // that, because those may refer to it.
    tween.Kill(true);
    EXPECT_EQ(events, "");
    EXPECT_EQ(writes, 0);
}

TEST_F(TweenTest, ALiveOwnerChangesNothing)
{
    auto owner = std::make_shared<int>(0);
    ValueTo(1.0f, 0.5f).SetLink(owner).OnKill([&] { events += "k"; });
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(events, "k");
}

TEST_F(TweenTest, SettingACallbackReplacesTheOneBefore)
{
    auto tween = ValueTo(1.0f, 0.5f).OnComplete([&] { events += "a"; });
    // OnComplete replaces and does not add, so to extend a callback take the old one out first and
    // call it from the new one. auto makes a copy that outlives the replacement.
    auto remembered = tween.CompleteCallback();
    tween.OnComplete([&, remembered] {
        remembered();
        events += "b";
    });
    application.Step(0.5f);
    EXPECT_EQ(events, "ab");
}

TEST_F(TweenTest, KilledByItsOwnUpdateItDoesNotComplete)
{
    // Declared before the chain so that the update callback can reach the finished handle through
    // its reference.
    Tween tween;
    tween = ValueTo(1.0f, 0.5f).OnUpdate([&] { tween.Kill(); }).OnComplete([&] { events += "c"; }).OnKill([&] {
        events += "k";
    });
    // This step also reaches the end of the tween, so the kill from OnUpdate has to be noticed
    // before completion is reported.
    application.Step(0.5f);
    EXPECT_EQ(events, "k");
}

TEST_F(TweenTest, AThrowingTweenIsLoggedAndDroppedWhileOthersGoOn)
{
    test::LogRecorder log;
    // The setter throws on its first write. The error must stay inside the runner, or Step would
    // throw and the tween below would not move.
    auto bad = Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("dead sprite"); }, 1.0f, 1.0f);
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    application.Step(0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error, "dead sprite"), 1u);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, TweensVectors)
{
    Vector2 flat;
    Vector3 deep{1.0f, 1.0f, 1.0f};
    Tween::To([&] { return flat; }, [&](Vector2 v) { flat = v; }, Vector2(10.0f, -20.0f), 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return deep; }, [&](Vector3 v) { deep = v; }, Vector3(3.0f, 5.0f, -1.0f), 1.0f).SetEase(Ease::Linear);
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(flat.x, 5.0f);
    EXPECT_FLOAT_EQ(flat.y, -10.0f);
    EXPECT_FLOAT_EQ(deep.x, 2.0f);
    EXPECT_FLOAT_EQ(deep.y, 3.0f);
    EXPECT_FLOAT_EQ(deep.z, 0.0f);
}

TEST_F(TweenTest, RefusesBadArguments)
{
    EXPECT_THROW(ValueTo(1.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(Tween::To(std::function<float()>(), [](float) {}, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(ValueTo(1.0f, 1.0f).SetDelay(-1.0f), std::invalid_argument);
}

TEST_F(TweenTest, AStoppedRunnerDropsItsTweensWithoutCallbacksAndStartsNoMore)
{
    Tween running = ValueTo(1.0f, 1.0f).OnComplete([this] { events += "complete "; }).OnKill([this] { events += "kill "; });
    application.Step(0.1f);
    application.Step(0.1f);
    const float reached = value;
    ASSERT_GT(reached, 0.0f);

    TweenRunner& runner = application.Tweens();
    runner.Stop();
    EXPECT_TRUE(runner.IsStopped());
    EXPECT_FALSE(running.IsActive());
    EXPECT_EQ(runner.Count(), 0u);

    // A zero-length tween would write 0 and complete on its first frame if the runner took it, so
    // it shows quickest that a stopped runner accepts nothing.
    Tween late = ValueTo(0.0f, 0.0f).OnComplete([this] { events += "late "; });
    Sequence sequence = Sequence::Create().AppendCallback([this] { events += "sequence "; });
    EXPECT_FALSE(late.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    StepFrames(3, 0.5f);
    // Compared exactly, because the setter must not be called at all.
    EXPECT_EQ(value, reached) << "nothing moves any more";
    EXPECT_EQ(events, "") << "dropped, not killed or completed, and nothing new ran";
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(TweenWithoutApplicationTest, NeedsAnApplication)
{
    ASSERT_EQ(Application::Current(), nullptr);
    float x = 0.0f;
    EXPECT_THROW(Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f), std::logic_error);
    Tween inert;
    EXPECT_FALSE(inert.IsActive());
    // A default handle accepts the same chain as a live one, so callers need not check it first.
    EXPECT_NO_THROW(inert.SetEase(Ease::Linear).OnComplete([] {}).Kill(true));
}

} // namespace
} // namespace engine
