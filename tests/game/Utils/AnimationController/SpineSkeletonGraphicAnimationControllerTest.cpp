/*
 * Runs the controller for skeletons drawn as UI graphics through pausing, one-shot plays, tinting,
 * bones and skins. The fixture puts the graphic on a child object and the controller on its
 * parent, and tests read the results straight from the graphic. Pausing here means freezing the
 * graphic, and colour goes to the graphic instead of its skeleton.
 */
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/scene/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;

namespace {

class SpineSkeletonGraphicAnimationControllerTest : public animtest::AnimationTest {
protected:
    // The graphic and its data come first because the controller searches its children when it is
    // added.
    SpineSkeletonGraphicAnimationControllerTest()
    {
        Banner = &GameObject::Create("banner");
        Graphic = &GameObject::Create("art", Banner).AddComponent<engine::SkeletonGraphic>();
        Graphic->SetSkeletonData(animtest::MillData());
        Controller = &Banner->AddComponent<SpineSkeletonGraphicAnimationController>();
    }

    // Needs an animation on track 0, since the entry is used without a null check. Call it after a
    // Play.
    float TrackTime() const { return Graphic->GetAnimationState()->GetCurrent(0)->TrackTime(); }

    GameObject* Banner = nullptr;
    engine::SkeletonGraphic* Graphic = nullptr;
    SpineSkeletonGraphicAnimationController* Controller = nullptr;
};

TEST_F(SpineSkeletonGraphicAnimationControllerTest, BindsTheFirstGraphicAmongItsChildren)
{
    EXPECT_EQ(Controller->Animator(), Graphic);
}

// Init with null must not drop a binding that already works: it logs a warning and keeps the
// graphic found earlier.
TEST_F(SpineSkeletonGraphicAnimationControllerTest, InitWithoutAGraphicWarnsAndKeepsTheBinding)
{
    LogRecord log;
    Controller->Init(nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{"[SpineSkeletonGraphicAnimationController] Init() skeletonGraphic is null"}));
    EXPECT_EQ(Controller->Animator(), Graphic);
}

TEST_F(SpineSkeletonGraphicAnimationControllerTest, PauseFreezesAndResumeUnfreezes)
{
    Controller->Play("idle", true);
    Advance(0.2f);
    Controller->Pause();
    EXPECT_TRUE(Graphic->Freeze());
    EXPECT_FALSE(Controller->Enabled());
    // Frozen time does not count: the track stays at 0.2, and the 0.2 seconds after Resume bring
    // it to 0.4 rather than 0.6.
    Advance(0.2f);
    EXPECT_NEAR(TrackTime(), 0.2f, 1e-4f);
    Controller->Resume();
    EXPECT_TRUE(Controller->Enabled());
    Advance(0.2f);
    EXPECT_NEAR(TrackTime(), 0.4f, 1e-4f);
}

// The freeze set by Pause is lifted so that "work" can reach its end at 0.5 seconds, and is put
// back once the promise resolves.
TEST_F(SpineSkeletonGraphicAnimationControllerTest, PlayOnceUnfreezesForTheAnimationAndFreezesAgain)
{
    Controller->Pause();
    auto played = Controller->Play("work");
    EXPECT_FALSE(Graphic->Freeze());
    Advance(0.55f);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_TRUE(Graphic->Freeze());
}

TEST_F(SpineSkeletonGraphicAnimationControllerTest, AlphaAndColourTintTheCanvasRenderer)
{
    Controller->SetAlpha(0.4f);
    EXPECT_EQ(Graphic->GetColor(), (engine::Color{1, 1, 1, 0.4f}));
    // The skeleton stays white, so the tint is not applied twice.
    EXPECT_EQ(Graphic->GetSkeleton()->GetColor(), engine::Color::White());

    Controller->SetColor({0, 1, 0, 0.7f});
    EXPECT_EQ(Graphic->GetColor(), (engine::Color{0, 1, 0, 0.7f}));
    // Here Alpha() follows the alpha of the last SetColor, unlike the
    // SpineSkeletonAnimationController, which keeps the value from SetAlpha.
    EXPECT_FLOAT_EQ(Controller->Alpha(), 0.7f);
}

TEST_F(SpineSkeletonGraphicAnimationControllerTest, BonesAreFoundThroughTheGraphicsSkeleton)
{
    const auto* bone = Controller->GetBone("panel");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->Name, "panel");
    EXPECT_EQ(Controller->GetBone("chimney"), nullptr);
    EXPECT_TRUE(Controller->HasBone("panel"));
    EXPECT_FALSE(Controller->HasBone("chimney"));
    EXPECT_EQ(Controller->GetBoneLocalPosition("body"), (engine::Vector2{10, 20}));
}

// A missing skin leaves no log line at all with this controller, and "winter", added after it, is
// still applied.
TEST_F(SpineSkeletonGraphicAnimationControllerTest, MissingSkinIsSkippedQuietly)
{
    LogRecord log;
    Controller->AddSkin("summer");
    Controller->AddSkin("winter");
    Controller->UpdateSkin();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Graphic->GetSkeleton()->FindSlot("roof")->Attachment, "roof_snow");
}

TEST_F(SpineSkeletonGraphicAnimationControllerTest, ChildVisibilityHidesTheSlotsOfTheGraphic)
{
    Controller->SetChildVisible("panel", false);
    EXPECT_EQ(Graphic->GetSkeleton()->FindSlot("roof")->Tint.a, 0);
}

} // namespace
