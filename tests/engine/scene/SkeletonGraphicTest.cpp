/*
 * Checks that a skeleton graphic moves with the frame time, stands still while frozen and has a
 * tint of its own. Frame steps an application by half a second, and its Update hook runs the scene
 * manager, which advances the graphic.
 */
#include "SceneTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonGraphic.h"

namespace {

constexpr const char* FlagDescription = R"({"bones": [{"name": "root"}], "animations": [{"name": "wave", "duration": 2}]})";

class SkeletonGraphicTest : public scenetest::SceneTest {
protected:
    void TearDown() override
    {
        SceneTest::TearDown();
        // Stepping the application moves the global time, which would otherwise carry over into
        // later tests.
        engine::Time::Reset();
    }

    void Frame() { _application.Step(0.5f); }

private:
    engine::Application _application;
    // Declared after the application so that it is destroyed first and releases its hook while the
    // application still exists.
    engine::Disposable _update = _application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
};

TEST_F(SkeletonGraphicTest, FramesAdvanceItUnlessFrozen)
{
    auto& graphic = engine::GameObject::Create("flag").AddComponent<engine::SkeletonGraphic>();
    graphic.SetSkeletonData(engine::SkeletonData::Parse(FlagDescription, "flag"));
    auto entry = graphic.GetAnimationState()->SetAnimation(0, "wave", true);
    Frame();
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
    graphic.SetFreeze(true);
    Frame();
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
    graphic.SetFreeze(false);
    Frame();
    // Three frames were run but only two count: the frozen half second is not made up afterwards.
    EXPECT_FLOAT_EQ(entry->TrackTime(), 1.0f);
}

TEST_F(SkeletonGraphicTest, ItsTintIsApartFromTheSkeletonsAndItIsNoMapSkeleton)
{
    auto& object = engine::GameObject::Create("flag");
    auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
    graphic.SetSkeletonData(engine::SkeletonData::Parse(FlagDescription, "flag"));
    graphic.SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(graphic.GetSkeleton()->GetColor(), engine::Color::White());
    EXPECT_EQ(object.GetComponent<engine::SkeletonAnimation>(), nullptr);
    // A search by the shared base type finds the graphic, while the search for SkeletonAnimation
    // does not.
    EXPECT_EQ(object.GetComponent<engine::SkeletonComponent>(), &graphic);
}

} // namespace
