// A shake swings around where it starts and always comes back to it.

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Shake.h"
#include "engine/core/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

class ShakeTest : public testing::Test {
protected:
    // Strength is 0.05 on x and y and zero on z, so that a test can also check that a part without
    // strength stays still. The shake lasts one second.
    Tween ShakeScale(int vibrato, float randomness, bool fadeOut)
    {
        return Shake::To([this] { return scale; }, [this](Vector3 v) { scale = v; }, 1.0f,
            Vector3{0.05f, 0.05f, 0.0f}, vibrato, randomness, fadeOut);
    }

    // The largest distance from the start value over the frames of [from, to).
    float LargestSwing(float from, float to, Vector3 base)
    {
        float largest = 0.0f;
        // Adding up 0.01 rounds, so callers pass 0.995 and not 1.0 as the end: the last pass then
        // has t near 0.99, and the range from 0 takes 100 steps whichever way the rounding falls.
        for (float t = from; t < to; t += 0.01f) {
            application.Step(0.01f);
            largest = std::max(largest, std::fabs(scale.x - base.x));
        }
        return largest;
    }

    Application application;
    Vector3 scale{2.0f, 2.0f, 1.0f};
};

TEST_F(ShakeTest, SwingsAroundItsStartAndEndsOnIt)
{
    Random::Seed(7);
    ShakeScale(20, 90.0f, false);
    scale = Vector3{1.0f, 1.0f, 1.0f};  // read when the shake first moves
    const float largest = LargestSwing(0.0f, 0.995f, Vector3{1.0f, 1.0f, 1.0f});
    EXPECT_GT(largest, 0.02f);
    // About 0.0709, the length of the strength (0.05, 0.05) with a little slack, so a swing that
    // points wholly along x still passes.
    EXPECT_LE(largest, 0.0501f * std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(scale.z, 1.0f) << "no strength on z";
    // Another 0.1 s carries the shake past its one second whatever the rounding, so it must have
    // ended and left the runner.
    application.Step(0.1f);
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_EQ(application.Tweens().Count(), 0u);
}

TEST_F(ShakeTest, AFadingShakeWeakensSwingBySwing)
{
    Random::Seed(7);
    ShakeScale(10, 0.0f, true);
    const Vector3 base = scale;
    const float early = LargestSwing(0.0f, 0.3f, base);
    const float late = LargestSwing(0.3f, 0.995f, base);
    EXPECT_NEAR(early, 0.05f, 1e-3f) << "the first swing at full strength";
    EXPECT_LT(late, early * 0.75f);
}

TEST_F(ShakeTest, RefusesAShakeWithoutSwingsOrParts)
{
    auto get = [this] { return scale; };
    auto set = [this](Vector3 v) { scale = v; };
    EXPECT_THROW(Shake::To(get, set, 1.0f, Vector3{1, 1, 0}, 0, 0.0f, false), std::invalid_argument);
    EXPECT_THROW(Shake::To(nullptr, set, 1.0f, Vector3{1, 1, 0}, 3, 0.0f, false), std::invalid_argument);
}

} // namespace
} // namespace engine
