// The HUD's pointing hand and cheat panel: the hand's move to its real parent
// on the next frame, its ways of going away and the late disable action; the
// cheat panel's switches.

#include "game/UI/WidgetFixture.h"

#include "UI/HUD/ArrowForUi.h"
#include "UI/HUD/Cheat/CheatHUD.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Drives the hand and the cheat panel through simulated frames, time and pointer state, and reads
// the results from the scene. The hand's tests share a start and a target node: Init puts the hand
// under the start and a later frame moves it to the target, while the click and delay settings
// decide how it ends. The cheat panel has its content and one button wired by hand.
class ArrowForUiTest : public WidgetFixture {
protected:
    ArrowForUiTest()
    {
        engine::GameObject& object = engine::GameObject::Create("arrow", Canvas);
        engine::RectTransform::Ensure(object);
        Arrow = &object.AddComponent<ArrowForUi>();
        Start = &engine::GameObject::Create("start", Canvas);
        engine::RectTransform::Ensure(*Start);
        Target = &engine::GameObject::Create("target", Canvas);
        engine::RectTransform::Ensure(*Target);
    }

    ArrowForUi* Arrow = nullptr;
    engine::GameObject* Start = nullptr;
    engine::GameObject* Target = nullptr;
    // Counts the runs of the action handed to Init, so a test can see that it ran once and when.
    int Disabled = 0;
};

TEST_F(ArrowForUiTest, TheHandMovesToItsRealParentOnTheNextFrame)
{
    Arrow->Init(Start, Target, nullptr);
    EXPECT_EQ(Arrow->GetGameObject().Parent(), Start);
    Frames(2);
    EXPECT_EQ(Arrow->GetGameObject().Parent(), Target);

    Arrow->Init(Start, Target, nullptr);
    // The target dies between Init and the pending move, so the hand has to check its new parent
    // at the moment of moving, not when Init was called.
    engine::Object::DestroyImmediate(Target);
    Frames(2);
    ASSERT_NE(Arrow->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(Arrow->GetGameObject().Parent(), Start) << "a parent gone meanwhile leaves it where it was, not "
                                                       << Arrow->GetGameObject().Parent()->Name();
}

TEST_F(ArrowForUiTest, APressSwitchesTheHandOffAndTheActionRunsHalfASecondLater)
{
    Arrow->Init(nullptr, Target, [this] { ++Disabled; });
    Arrow->SetDisableOnClick();
    // Frames without a press show that arming the click alone does not switch the hand off.
    Frames(3);
    EXPECT_TRUE(Arrow->GetGameObject().ActiveSelf());
    Pointer.Down = true;
    Frame();
    Pointer.Down = false;
    EXPECT_FALSE(Arrow->GetGameObject().ActiveSelf());
    // The times add up from the press: 0.4 is short of the half second, 0.6 is past it. The hand
    // is already inactive, so the wait must go on without it being active.
    Seconds(0.4f);
    EXPECT_EQ(Disabled, 0);
    Seconds(0.2f);
    EXPECT_EQ(Disabled, 1);

    Arrow->Disable();
    Seconds(1);
    EXPECT_EQ(Disabled, 1) << "an inactive hand does nothing";
}

TEST_F(ArrowForUiTest, TheDelayEndsTheHandUnlessANewLifeBegan)
{
    Arrow->Init(nullptr, Target, nullptr);
    Arrow->SetDisableDelay(1);
    // Half of the one-second delay has passed when Init begins a new life. One more second reaches
    // 1.5, well past the old end, so a delay that survived Init would have switched the hand off.
    Seconds(0.5f);
    Arrow->Init(nullptr, Target, nullptr);
    Seconds(1);
    EXPECT_TRUE(Arrow->GetGameObject().ActiveSelf()) << "the old delay went with the old life";
    Arrow->SetDisableDelay(0.3f);
    Seconds(0.4f);
    EXPECT_FALSE(Arrow->GetGameObject().ActiveSelf());
}

class CheatHUDTest : public WidgetFixture {};

TEST_F(CheatHUDTest, TheSwitchesFlipTheContentAndSlideTheButtons)
{
    engine::GameObject& content = engine::GameObject::Create("content", Canvas);
    auto& cheat = engine::GameObject::Create("CheatHUD", Canvas).AddComponent<CheatHUD>();
    cheat._hudContent = &content;
    engine::GameObject& button = engine::GameObject::Create("levelUp", Canvas);
    cheat._buttons[1] = &button;

    cheat.ShowHideHUD();
    EXPECT_TRUE(cheat.IsHUDHidden);
    EXPECT_FALSE(content.ActiveSelf());
    cheat.ShowHideHUD();
    EXPECT_TRUE(content.ActiveSelf());

    cheat.ShowHideButtons();
    // The first call moves the button from 0 down to -400 and leaves the hidden flag false; the
    // second brings it back to 0.
    EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().y, -400);
    EXPECT_FALSE(cheat.IsButtonsHidden());
    cheat.ShowHideButtons();
    EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().y, 0);
}

} // namespace
