// The shake of a scene object: it stays within its circle, takes its time and
// comes back to its place; no jumps completes at once, and a second run
// completes the first before it starts.

#include "game/GameLoopFixture.h"

#include "Map/Effects/ShakeEffect.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Runs a ShakeEffect on a scene node frame by frame and measures how far the node strays. Tests
// make the effect with ShakeEffect::Of, start it with Run, step the frame loop, and then read
// Away() and Completions, which the effect's callback raises. Together they show that however a
// shake ends, its callback comes once.
constexpr float Near = 1e-4f;
// Off the origin, so an effect that reset the node to zero would not pass for one that brings it
// back.
const engine::Vector3 Place{2.0f, 3.0f, 0.0f};

class ShakeEffectTest : public GameLoopFixture {
protected:
    ShakeEffectTest() { Content.GetTransform().SetLocalPosition(Place); }

    float Away() const
    {
        const engine::Vector3 offset = Content.GetTransform().LocalPosition() - Place;
        return std::sqrt(offset.SqrMagnitude());
    }

    engine::GameObject& Content = engine::GameObject::Create("content");
    int Completions = 0;
};

TEST_F(ShakeEffectTest, ItShakesWithinItsRadiusForItsTimeAndComesBack)
{
    auto shake = ShakeEffect::Of(&Content, 1.0f, 1.0f, 10, [this] { ++Completions; });
    shake->SetSize(5.0f);
    EXPECT_NEAR(shake->size, 0.05f, Near) << "sizes are hundredths of a unit";
    EXPECT_NEAR(Away(), 0.0f, Near) << "not running before Run";

    shake->Run();
    float farthest = 0.0f;
    int frames = 0;
    // The cap of 100 ends the loop if the shake never completes; the completing frame is counted
    // as well.
    for (; frames < 100 && Completions == 0; ++frames) {
        Frame();
        farthest = std::max(farthest, Away());
    }
    EXPECT_EQ(Completions, 1);
    EXPECT_NEAR(frames * FRAME, 1.0f, 2 * FRAME) << "the whole shake takes its time";
    // Of was given size 1, a radius of 0.01, so going beyond that also shows that SetSize(5) took
    // effect.
    EXPECT_GT(farthest, 0.01f) << "it moved";
    EXPECT_LE(farthest, 0.05f + Near) << "never beyond the circle";
    EXPECT_NEAR(Away(), 0.0f, Near) << "back in place";
}

TEST_F(ShakeEffectTest, NoJumpsCompletesAtOnceWithoutMoving)
{
    for (const int count : {0, -1}) {
        Completions = 0;
        auto shake = ShakeEffect::Of(&Content, 5.0f, 1.0f, count, [this] { ++Completions; });
        shake->Run();
        EXPECT_EQ(Completions, 1) << count;
        // More frames would expose a completion that was also scheduled for later.
        Frames(5);
        EXPECT_EQ(Completions, 1) << count;
        EXPECT_NEAR(Away(), 0.0f, Near);
    }
}

TEST_F(ShakeEffectTest, ASecondRunCompletesTheFirstAndShakesFromThePlaceAgain)
{
    auto shake = ShakeEffect::Of(&Content, 10.0f, 1.0f, 5, [this] { ++Completions; });
    shake->Run();
    Frames(7);
    ASSERT_GT(Away(), 0.0f) << "caught mid-jump";

    shake->Run();
    // Checked before another frame passes: Run itself finishes the old shake and puts the node
    // back first.
    EXPECT_EQ(Completions, 1) << "the first shake completed";
    EXPECT_NEAR(Away(), 0.0f, Near) << "the first shake's end is its start";
    Frames(60);
    EXPECT_EQ(Completions, 2);
    EXPECT_NEAR(Away(), 0.0f, Near) << "no drift from a restart mid-jump";
}

TEST_F(ShakeEffectTest, DisposeCompletesARunningShakeAndADroppedEffectStillRuns)
{
    auto shake = ShakeEffect::Of(&Content, 10.0f, 1.0f, 5, [this] { ++Completions; });
    shake->Run();
    Frames(5);
    shake->Dispose();
    EXPECT_EQ(Completions, 1);
    EXPECT_NEAR(Away(), 0.0f, Near);

    // The returned effect is a temporary that dies at the end of this statement, right after Run.
    ShakeEffect::Of(&Content, 10.0f, 0.5f, 3, [this] { ++Completions; })->Run();
    Frames(40);
    EXPECT_EQ(Completions, 2) << "the shake runs without its effect object";
}

TEST_F(ShakeEffectTest, AContentDestroyedMidShakeStillCompletes)
{
    // A node of its own, as Content belongs to the fixture. Only the callback is checked
    // afterwards, since no position is left to read.
    auto& doomed = engine::GameObject::Create("doomed");
    auto shake = ShakeEffect::Of(&doomed, 10.0f, 0.5f, 3, [this] { ++Completions; });
    shake->Run();
    Frames(3);
    engine::Object::Destroy(&doomed);
    Frames(40);
    EXPECT_EQ(Completions, 1);
}

} // namespace
