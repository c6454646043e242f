// The story timer: its wait, a negative time that never ends, and a skip of
// the scene that ends a running timer.

#include "game/Static/Story/Actions/Base/StoryActionFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs "timer" actions and watches when their promises resolve, either by passing frames or by
// skipping the quest's scene. A skip acts at once and needs no frame, so the two ways of ending
// can be tested apart.
class TimerActionTest : public test::StoryActionFixture {};

TEST_F(TimerActionTest, ASkipEndsARunningTimerOfZeroOrMoreSecondsButNeverANegativeOne)
{
    struct Case {
        const char* Seconds;
        bool DoneAtOnce;
        bool DoneWhenSkipped;
    };
    // A time of "0" is over when Run returns, "5" is ended by the skip, and "-1" stays pending
    // even then.
    const Case cases[] = {{"-1", false, false}, {"0", true, true}, {"5", false, true}};
    for (const Case& c : cases) {
        const auto timer = Scene(std::string(R"({"type": "timer", "params": [")") + c.Seconds + "\"]}");
        const engine::Promise<void> run = timer->Run();
        EXPECT_EQ(run.IsResolved(), c.DoneAtOnce) << c.Seconds;
        AbstractAction::Skip().SetValue(Quest.get());
        EXPECT_EQ(run.IsResolved(), c.DoneWhenSkipped) << c.Seconds;
        // Cleared so that the next timer, which belongs to the same quest, does not start in a
        // skipped scene.
        AbstractAction::Skip().SetValue(nullptr);
    }
}

TEST_F(TimerActionTest, ATimerWaitsItsSecondsAndOneWithoutParametersASecond)
{
    const auto twoSeconds = Scene(R"({"type": "timer", "params": ["2"]})");
    const auto oneSecond = Scene(R"({"type": "timer"})");
    const engine::Promise<void> two = twoSeconds->Run();
    const engine::Promise<void> byDefault = oneSecond->Run();
    // Both timers run side by side. At 0.9 s neither is done, at 1.1 s just the default one is,
    // and at 2.1 s the two-second one has ended as well.
    Seconds(0.9f);
    EXPECT_TRUE(byDefault.IsPending());
    Seconds(0.2f);
    EXPECT_TRUE(byDefault.IsResolved());
    EXPECT_TRUE(two.IsPending());
    Seconds(1.0f);
    EXPECT_TRUE(two.IsResolved());
}

} // namespace
