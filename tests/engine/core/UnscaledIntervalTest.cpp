/*
 * Checks a repeating timer that runs on unscaled time, and the safe area width that falls back to
 * the screen width. The timer is driven by Application::Step and lives as long as the Disposable
 * that Every returns.
 */
#include "engine/core/Application.h"
#include "engine/core/SafeArea.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/UnscaledInterval.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class UnscaledIntervalTest : public testing::Test {
protected:
    // The time scale is static and would outlive the test.
    ~UnscaledIntervalTest() override { Time::SetTimeScale(1.0f); }

    void StepFrames(int count, float delta)
    {
        for (int i = 0; i < count; ++i) {
            application.Step(delta);
        }
    }

    Application application;
};

// A held button repeats at its own pace: a paused or slowed game must not stop it.
TEST_F(UnscaledIntervalTest, FiresOnUnscaledTimeWhateverTheScale)
{
    struct Case {
        const char* Name;
        float Scale;
    };
    for (const Case& c : {Case{"normal", 1.0f}, Case{"slowed", 0.25f}, Case{"stopped", 0.0f}, Case{"fast", 3.0f}}) {
        SCOPED_TRACE(c.Name);
        Time::SetTimeScale(c.Scale);
        int fired = 0;
        Disposable timer = UnscaledInterval::Every(0.25f, [&fired] { ++fired; });
        // One second holds four intervals of 0.25 s, whatever the scale. The ten frames after
        // Dispose must add nothing.
        StepFrames(10, 0.1f);
        timer.Dispose();
        StepFrames(10, 0.1f);
        EXPECT_EQ(fired, 4);
    }
}

TEST_F(UnscaledIntervalTest, CatchesUpOnALongFrameAndStopsWhenDisposedInsideItsAction)
{
    std::vector<double> times;
    Disposable timer;
    timer = UnscaledInterval::Every(0.25f, [&] {
        times.push_back(Time::UnscaledNow());
        if (times.size() == 5) {
            timer.Dispose();
        }
    });
    application.Step(1.0f);
    StepFrames(10, 0.25f);
    // The one-second frame owes four calls, all of which see the clock at 1.0. The fifth comes at
    // 1.25 and disposes the timer, so the nine frames left stay silent.
    EXPECT_EQ(times, (std::vector<double>{1.0, 1.0, 1.0, 1.0, 1.25}));
    EXPECT_THROW(UnscaledInterval::Every(0.0f, [] {}), std::invalid_argument);
}

TEST(SafeAreaTest, IsTheScreenWidthUntilTheDeviceReportsOne)
{
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(SafeArea::Width(), 1920.0f);
    SafeArea::SetWidth(1800.0f);
    Screen::SetSize(2400, 1080);
    EXPECT_EQ(SafeArea::Width(), 1800.0f);
    // A negative width withdraws the reported one, and the current screen width counts again.
    SafeArea::SetWidth(-1.0f);
    EXPECT_EQ(SafeArea::Width(), 2400.0f);
    Screen::SetSize(0, 0);
}

} // namespace
} // namespace engine
