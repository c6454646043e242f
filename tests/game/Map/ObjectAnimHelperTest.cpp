// The jump of a map object: after its wait the content rises and lands, the
// object takes no touches meanwhile, and a second jump is skipped.

#include "game/Map/MapSceneFixture.h"

#include "Map/ObjectAnimHelper.h"

#include <gtest/gtest.h>

namespace {

class ObjectAnimHelperTest : public test::MapSceneFixture {
protected:
    ObjectAnimHelperTest() { SetFarm(R"({"map":[[1,100,20,66,0]]})"); }

    static float Height(const MapObject& object) { return object.Content()->GetTransform().LocalPosition().y; }
};

TEST_F(ObjectAnimHelperTest, AJumpRisesAndLandsAfterItsWaitWhileTheObjectTakesNoTouches)
{
    ASSERT_TRUE(Load(Farm()));
    MapObject& bench = Shown(1);
    bench.SetContent(&engine::GameObject::Create("art", &bench.GetGameObject()));
    const float ground = Height(bench);

    engine::Promise<void> jump = ObjectAnimHelper::JumpAnim(bench, 0.4f, 0.2f);
    EXPECT_FALSE(bench.IsTouchAvailable());
    EXPECT_TRUE(ObjectAnimHelper::JumpAnim(bench, 0.4f, 0.0f).IsResolved()) << "an object already jumping is skipped";

    Frames(8);
    EXPECT_FLOAT_EQ(Height(bench), ground) << "still waiting";
    Frames(12);
    EXPECT_GT(Height(bench), ground + ObjectAnimHelper::JUMP_HEIGHT / 2);
    EXPECT_TRUE(jump.IsPending());

    Frames(15);
    EXPECT_TRUE(jump.IsResolved());
    EXPECT_FLOAT_EQ(Height(bench), ground);
    EXPECT_TRUE(bench.IsTouchAvailable());
}

} // namespace
