// Map object effects: a jump bobs and squashes the content back to its base
// scale without locking the object, a second one is skipped, a delay
// reserves nothing; fades lock the object and leave it fully visible; a pump
// ends at the base scale; unknown removal names play the object's own
// animation; an effect on a destroyed object still resolves.

#include "game/Map/Components/ScriptedAnimations.h"
#include "game/Map/MapSceneFixture.h"

#include "Map/ObjectAnimHelper.h"

#include <gtest/gtest.h>

namespace {

// Places two benches, ids 1 and 2. Each test loads the farm itself and gives a bench some content,
// because the effects move and scale the content and not the object.
class ObjectAnimHelperTest : public test::MapSceneFixture {
protected:
    ObjectAnimHelperTest() { SetFarm(R"({"map":[[1,100,20,66,0],[2,100,24,66,0]]})"); }

    static MapObject& WithContent(int id)
    {
        MapObject& object = Shown(id);
        // Created as a child of the object, so it goes away together with it when a test destroys
        // the object.
        object.SetContent(&engine::GameObject::Create("art", &object.GetGameObject()));
        return object;
    }
    static float Height(const MapObject& object) { return object.Content()->GetTransform().LocalPosition().y; }
    static engine::Vector3 Scale(const MapObject& object) { return object.Content()->GetTransform().LocalScale(); }
};

TEST_F(ObjectAnimHelperTest, AJumpSquashesBackToTheBaseScaleAndASecondOneIsSkipped)
{
    ASSERT_TRUE(Load(Farm()));
    MapObject& bench = WithContent(1);
    const float ground = Height(bench);

    engine::Promise<void> jump = ObjectAnimHelper::JumpAnim(bench, 0.3f, 0.0f);
    EXPECT_TRUE(bench.IsTouchAvailable()) << "a jump takes no lock";
    // The skipped call returns a promise that is already resolved, so a caller waiting on it goes
    // straight on.
    EXPECT_TRUE(ObjectAnimHelper::JumpAnim(bench, 0.3f, 0.0f).IsResolved()) << "an object already jumping is skipped";
    Frames(3);
    EXPECT_LT(Height(bench), ground) << "bobbing down first";
    Frames(20);
    EXPECT_TRUE(jump.IsResolved());
    EXPECT_FLOAT_EQ(Height(bench), ground);
    EXPECT_FLOAT_EQ(Scale(bench).x, bench.BaseScale().x);

    // The delayed jump claims the bench only when its second is over. The immediate one, 0.3
    // seconds long, can therefore start now and is finished by then. The 80 frames below cover
    // delay and jump, 1.3 seconds in all.
    engine::Promise<void> delayed = ObjectAnimHelper::JumpAnim(bench, 0.3f, 1.0f);
    engine::Promise<void> meanwhile = ObjectAnimHelper::JumpAnim(bench, 0.3f, 0.0f);
    EXPECT_TRUE(meanwhile.IsPending()) << "the delay does not reserve the object";
    Frames(80);
    EXPECT_TRUE(delayed.IsResolved());
}

TEST_F(ObjectAnimHelperTest, FadesLockTheObjectAndLeaveItFullyVisible)
{
    ASSERT_TRUE(Load(Farm()));
    MapObject& bench = WithContent(1);
    bench.SetAlpha(0.4f);
    // With no duration the effect is over within the call, yet it still resets the alpha, here
    // from 0.4 to 1.
    EXPECT_TRUE(ObjectAnimHelper::HideAnim(bench, 0.0f).IsResolved());
    EXPECT_FLOAT_EQ(bench.Alpha(), 1.0f);

    engine::Promise<void> hide = ObjectAnimHelper::HideAnim(bench, 0.3f);
    EXPECT_FALSE(bench.IsTouchAvailable());
    // Eight frames stop in the middle of the 0.3 seconds, where the fade is visible; the ten after
    // them carry it past the end, where alpha and touch must both be back.
    Frames(8);
    EXPECT_LT(bench.Alpha(), 1.0f);
    Frames(10);
    EXPECT_TRUE(hide.IsResolved());
    EXPECT_FLOAT_EQ(bench.Alpha(), 1.0f);
    EXPECT_TRUE(bench.IsTouchAvailable());

    engine::Promise<void> pump = ObjectAnimHelper::PumpAnim(bench, 0.3f);
    Frames(20);
    EXPECT_TRUE(pump.IsResolved());
    EXPECT_FLOAT_EQ(Scale(bench).y, bench.BaseScale().y) << "back from nothing at the end";
}

TEST_F(ObjectAnimHelperTest, TheObjectsOwnAnimationPlaysOnceAndADestroyedObjectStillResolves)
{
    ASSERT_TRUE(Load(Farm()));
    MapObject& bench = WithContent(1);
    auto& art = bench.GetGameObject().AddComponent<test::ScriptedAnimations>();
    // The only name this animation knows, so "melt" below is the missing one: it resolves without
    // adding to Played.
    art.Names = {"blow"};
    bench.AnimationController = &art;
    EXPECT_TRUE(ObjectAnimHelper::PlayAnim(bench, "blow").IsResolved());
    EXPECT_EQ(art.Played, std::vector<std::string>{"blow"});
    EXPECT_TRUE(ObjectAnimHelper::PlayAnim(bench, "melt").IsResolved()) << "missing: nothing plays";
    EXPECT_EQ(art.Played.size(), 1u);

    MapObject& other = WithContent(2);
    engine::Promise<void> hide = ObjectAnimHelper::HideAnim(other, 0.3f);
    // Destroyed while the fade is still running. Its promise has to settle all the same, or
    // whatever waits for it would never go on.
    engine::Object::DestroyImmediate(&other.GetGameObject());
    Frames(20);
    EXPECT_TRUE(hide.IsResolved());
}

} // namespace
