/*
 * Checks that fixed updates follow elapsed time and not the number of frames. A component counts
 * its FixedUpdate calls while the steps are driven in two ways: by frames of an Application
 * connected to the scene manager, and directly through FixedSteps::Run. The clock is static, so
 * the fixture resets it after each test.
 */
#include "SceneTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Time.h"
#include "engine/scene/FixedSteps.h"
#include "engine/scene/SceneManager.h"

#include <vector>

namespace {

using engine::FixedSteps;
using engine::GameObject;
using engine::Time;

class StepCounter : public engine::Component {
public:
    int Steps = 0;

protected:
    void FixedUpdate() override { ++Steps; }
};

class FixedStepsTest : public scenetest::SceneTest {
protected:
    void TearDown() override
    {
        // Step length and time scale are static and would carry over from the last case into other
        // tests.
        Time::Reset();
        SceneTest::TearDown();
    }
};

// What is stepped must move at the step rate whatever the frame rate: a slow
// device gets several steps a frame, a fast one some frames without.
TEST_F(FixedStepsTest, FramesRunTheStepsTheirTimeCoversCarryingTheRest)
{
    struct Case {
        const char* Name;
        float Step;
        float Frame;
        float Scale;
        int Frames;
        int Steps;
    };
    // Steps are frames x frame time x scale / step: 20 x 0.05 x 60 = 60. With 0.03 against 0.02,
    // frames must hand their remainder on to reach 15. The stall would need 300 steps but gets 20,
    // a third of a second.
    const Case cases[] = {
        {"a frame a step", 1.0f / 60, 1.0f / 60, 1, 120, 120},
        {"slow frames", 1.0f / 60, 0.05f, 1, 20, 60},
        {"fast frames", 1.0f / 60, 1.0f / 120, 1, 120, 60},
        {"uneven remainder", 0.02f, 0.03f, 1, 10, 15},
        {"half speed", 1.0f / 60, 1.0f / 60, 0.5f, 120, 60},
        {"time stopped", 1.0f / 60, 1.0f / 60, 0, 120, 0},
        {"a stall is cut short", 1.0f / 60, 5.0f, 1, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartOver();
        auto& counter = GameObject::Create("counter").AddComponent<StepCounter>();
        engine::Application application; // restarts the clock
        Time::SetFixedDeltaTime(c.Step);
        Time::SetTimeScale(c.Scale);
        engine::Disposable driven = engine::SceneManager::DriveFrames(application);
        // This frame passes no time, so it adds no step to the count.
        application.Step(0.0f); // starts the component
        for (int i = 0; i < c.Frames; ++i) {
            application.Step(c.Frame);
        }
        EXPECT_EQ(counter.Steps, c.Steps);
        // Disconnects the scene before this round's application is destroyed; the next round
        // connects a new one.
        driven.Dispose();
    }
}

TEST_F(FixedStepsTest, RunAdvancesExactlyThatManyStepsWithoutAFrame)
{
    auto& counter = GameObject::Create("counter").AddComponent<StepCounter>();
    FixedSteps::Run(1);
    const int frame = Time::FrameCount();
    FixedSteps::Run(250);
    FixedSteps::Run(0);
    // The very first step already reaches the new component, so 1 + 250 + 0 steps are counted.
    EXPECT_EQ(counter.Steps, 251);
    EXPECT_EQ(Time::FrameCount(), frame);
}

} // namespace
