// The flash curve and tweens shaped by a curve of their own: the coin dip of
// the estate bar runs on them, out and back in yoyo loops.

#include "engine/core/Application.h"
#include "engine/core/CurveTween.h"
#include "engine/core/FlashEasing.h"
#include "engine/core/TweenRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(FlashEasingTest, HoldsNearItsEndsAndBurstsThroughTheMiddle)
{
    const struct {
        float At;
        float Expected;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.03125f}, {0.5f, 0.5f}, {0.75f, 0.96875f}, {1.0f, 1.0f},
        {2.0f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(FlashEasing::InOut(c.At), c.Expected, 1e-6f) << c.At;
    }
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        EXPECT_NEAR(FlashEasing::InOut(1.0f - t), 1.0f - FlashEasing::InOut(t), 1e-5f) << t;
    }
    EXPECT_LT(FlashEasing::InOut(0.3f), Easing::Evaluate(Ease::InOutCubic, 0.3f)) << "steeper than in-out-cubic";
}

class CurveTweenTest : public testing::Test {
protected:
    Application application;
    float value = 0.0f;
};

TEST_F(CurveTweenTest, AYoyoDipGoesOutAlongTheCurveAndComesBack)
{
    CurveTween::To([this] { return value; }, [this](float v) { value = v; }, -80.0f, 0.3f, FlashEasing::InOut)
        .SetLoops(2, LoopType::Yoyo);
    value = 10.0f;  // read when the tween first moves, not when it is made
    application.Step(0.075f);
    EXPECT_NEAR(value, 10.0f - 90.0f * 0.03125f, 1e-3f);
    application.Step(0.075f);
    EXPECT_NEAR(value, -35.0f, 1e-3f);
    application.Step(0.15f);
    EXPECT_NEAR(value, -80.0f, 1e-3f);
    application.Step(0.225f);
    EXPECT_NEAR(value, 10.0f - 90.0f * 0.03125f, 1e-3f) << "on the way back";
    application.Step(0.1f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(application.Tweens().Count(), 0u);
}

TEST_F(CurveTweenTest, RefusesAMissingPart)
{
    auto get = [this] { return value; };
    auto set = [this](float v) { value = v; };
    EXPECT_THROW(CurveTween::To(get, set, 1.0f, 1.0f, nullptr), std::invalid_argument);
    EXPECT_THROW(CurveTween::To(nullptr, set, 1.0f, 1.0f, FlashEasing::InOut), std::invalid_argument);
}

} // namespace
} // namespace engine
