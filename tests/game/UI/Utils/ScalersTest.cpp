/*
 * Checks UI helpers that resize, rescale, anchor or move elements by laying boxes out on the
 * fixture's Canvas, attaching or calling the helper and reading the transforms back. Some helpers
 * act at a direct call, such as Validate, SetupAnchors or FitRectTransformScale. Others do their
 * work as Frame, Frames or Seconds step the loop, so those steps have to come before the
 * expectations that depend on them. Expected numbers follow from the box sizes written in each
 * test, so changing a box means working its results out again.
 */
#include "UI/Utils/ContentSizeScaler.h"
#include "UI/Utils/DroppingText.h"
#include "UI/Utils/FixedScreenScaler.h"
#include "UI/Utils/FloatingText.h"
#include "UI/Utils/ImageAnchorsScaler.h"
#include "UI/Utils/OrthographicCamScaler.h"
#include "UI/Utils/RectFitter.h"

#include "game/UI/WidgetFixture.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ScalersTest = WidgetFixture;

// Compares the resolved size and not the size delta, so it also serves for elements whose size
// comes from stretching anchors. The tolerance absorbs rounding in the scale arithmetic.
void ExpectSize(const engine::RectTransform& rect, engine::Vector2 size)
{
    EXPECT_NEAR(rect.Size().x, size.x, 1e-3f);
    EXPECT_NEAR(rect.Size().y, size.y, 1e-3f);
}

TEST_F(ScalersTest, TheTargetTakesTheLargestSizeOfItsAspectThatFits)
{
    engine::GameObject& box = uitest::MakeBox("Box", *Canvas, {400, 300}, {400, 300});
    auto& scaler = box.AddComponent<ContentSizeScaler>();
    struct Case {
        engine::Vector2 Target;
        engine::Vector2 Fitted;
    };
    // The box is 400x300 and the smaller of the two ratios wins. 200x100 could grow 2 times in
    // width and 3 in height, so it becomes 400x200; 100x200 could grow 4 and 1.5 times, so it
    // becomes 150x300. A zero height gives no aspect to keep, and the size stays as it was.
    const Case cases[] = {{{200, 100}, {400, 200}}, {{100, 200}, {150, 300}}, {{100, 0}, {100, 0}}};
    for (const Case& c : cases) {
        auto& target = engine::RectTransform::Ensure(uitest::MakeBox("Target", box, {10, 10}, c.Target));
        scaler.Validate(&target);
        ExpectSize(target, c.Fitted);
        EXPECT_EQ(target.AnchorMin(), engine::Vector2(0.5f, 0.5f));
        EXPECT_EQ(target.Pivot(), engine::Vector2(0.5f, 0.5f));
    }
    auto& target = engine::RectTransform::Ensure(uitest::MakeBox("Target", box, {10, 10}, {200, 100}));
    scaler.Validate(&target);
    // Validate is not called again here: the scaler holds on to its last target and refits it on
    // the next frame. In a 100x300 box the ratios for 200x100 are 0.5 and 3, hence 100x50.
    engine::RectTransform::Ensure(box).SetSizeDelta({100, 300});
    Frame();
    ExpectSize(target, {100, 50});
}

TEST_F(ScalersTest, AFittedRectangleKeepsItsCentreOnTheParentsOrigin)
{
    struct Case {
        engine::Vector2 Constraint;
        float Scale;
    };
    // The border comes off each size once; a size below the border is used whole.
    const Case cases[] = {{{200, 200}, 1.95f}, {{3, 200}, 0.03f}, {{400, 50}, 0.9f}};
    for (const Case& c : cases) {
        auto& target = engine::RectTransform::Ensure(uitest::MakeBox("Target", *Canvas, {0, 0}, {100, 50}));
        auto& constraint = engine::RectTransform::Ensure(uitest::MakeBox("Constraint", *Canvas, {0, 0}, c.Constraint));
        // The fit changes the local scale and leaves the size alone. A border of 5 comes off the
        // constraint: (200 - 5) / 100 = 1.95 beats 195 / 50 = 3.9, and (50 - 5) / 50 = 0.9 beats
        // 395 / 100. A width of 3 is under the border, so 3 / 100 = 0.03.
        EXPECT_EQ(RectFitter::FitRectTransformScale(&target, &constraint), &target);
        EXPECT_NEAR(target.LocalScale().x, c.Scale, 1e-5f);
        EXPECT_NEAR(target.LocalScale().y, c.Scale, 1e-5f);
        EXPECT_EQ(target.LocalPosition(), engine::Vector3(0, 0, 0));
    }
    // Null arguments are answered with null, in the same way as the target is returned above.
    EXPECT_EQ(RectFitter::FitRectTransformScale(nullptr, nullptr), nullptr);
}

TEST_F(ScalersTest, AnElementScaledWithTheScreenHeightStillTakesTaps)
{
    auto& canvasScaler = Canvas->AddComponent<engine::CanvasScaler>();
    canvasScaler.SetReferenceResolution({1080, 1920});
    engine::GameObject& panel = uitest::MakeBox("Panel", *Canvas, {400, 300}, {400, 300});
    auto& scaler = panel.AddComponent<FixedScreenScaler>();
    auto& button = uitest::MakeButton("btn", panel, {200, 150}, {100, 100});
    int clicks = 0;
    engine::Disposable watch = button.OnClick().Subscribe([&](const engine::Unit&) { ++clicks; });
    Frame();
    // The scale is the screen height over the reference height of 1920, here 600 / 1920 = 0.3125.
    // The width takes no part in it.
    EXPECT_FLOAT_EQ(scaler.NeedScale(), 600.0f / 1920);
    EXPECT_EQ(panel.GetTransform().LocalScale().z, 0) << "z is flattened as the element is";

    // With the screen turned to landscape the height is 1080, so 1080 / 1920 = 0.5625 is expected.
    engine::Screen::SetSize(1920, 1080);
    engine::Canvas::ForceUpdateCanvases();
    Frames(2);
    EXPECT_FLOAT_EQ(scaler.NeedScale(), 0.5625f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.5625f);
    // The button's centre is the panel's, at the middle of the canvas.
    const engine::Vector2 centre = engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(button.GetGameObject()));
    // A z scale of 0 makes the panel's matrix impossible to invert, and a division by that zero
    // would show up as infinity or NaN. The centre is therefore checked before it is used as a
    // pointer position.
    EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y));
    Events().PointerDown(centre);
    Frame();
    Events().PointerUp(centre);
    EXPECT_EQ(clicks, 1) << "a flat z scale must not break the hit test";
}

TEST_F(ScalersTest, PlacementsBecomeStretchingAnchors)
{
    engine::GameObject& parent = uitest::MakeBox("Parent", *Canvas, {400, 300}, {200, 100});
    // The child's centre (60, 30) and size 40x20 put its edges at 40 and 80 of 200 across, and at
    // 20 and 40 of 100 up. As fractions of the parent both axes run from 0.2 to 0.4.
    auto& child = engine::RectTransform::Ensure(uitest::MakeBox("Child", parent, {60, 30}, {40, 20}));
    // Placed exactly like the child, so it would end with anchors of 0.4 too if the scaler took
    // inactive children.
    engine::GameObject& hidden = uitest::MakeBox("Hidden", parent, {60, 30}, {40, 20});
    hidden.SetActive(false);
    auto& scaler = parent.AddComponent<ImageAnchorsScaler>();
    scaler.SetupAnchors();
    EXPECT_NEAR(child.AnchorMin().x, 0.2f, 1e-5f);
    EXPECT_NEAR(child.AnchorMin().y, 0.2f, 1e-5f);
    EXPECT_NEAR(child.AnchorMax().x, 0.4f, 1e-5f);
    EXPECT_NEAR(child.AnchorMax().y, 0.4f, 1e-5f);
    EXPECT_EQ(engine::RectTransform::Ensure(hidden).AnchorMax(), engine::Vector2(0, 0)) << "inactive ones are left";
    EXPECT_EQ(engine::RectTransform::Ensure(parent).AnchorMin(), engine::Vector2(0, 0)) << "not itself unless asked";
    // Doubling the parent shows that the anchors really stretch: 0.2 of 400 is 80 and 0.2 of 200
    // is 40.
    engine::RectTransform::Ensure(parent).SetSizeDelta({400, 200});
    ExpectSize(child, {80, 40});
}

TEST_F(ScalersTest, ACameraFollowsTheOrthographicSizeOfAnother)
{
    auto& target = engine::GameObject::Create("Main").AddComponent<engine::Camera>();
    engine::GameObject& follower = engine::GameObject::Create("UiCamera");
    auto& camera = follower.AddComponent<engine::Camera>();
    // The scaler sits on the object of the camera it changes; targetCam is only the source of the
    // size.
    follower.AddComponent<OrthographicCamScaler>().targetCam = &target;
    target.SetOrthographicSize(7.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 7.5f);
}

TEST_F(ScalersTest, AFloatingTextMovesFadesAndGoes)
{
    engine::GameObject& object = uitest::MakeBox("Floating", *Canvas, {400, 300}, {100, 30});
    auto& floating = object.AddComponent<FloatingText>();
    floating.text = &object.AddComponent<engine::Text>();
    floating.subCanvas = &object.AddComponent<engine::Canvas>();
    floating.moveTargetVector = {0, 50, 0};
    floating.SetText("");
    EXPECT_EQ(floating.Text(), Game::Localize("second_tap_to_continue"));
    floating.SetDuration(1);
    // The handle turns false when its object is destroyed, so it can be asked after the object has
    // gone, where the plain reference could not be used.
    engine::Handle<engine::GameObject> alive(&object);
    const float startY = object.GetTransform().LocalPosition().y;
    // Half of the one-second duration: the text must be on its way up and partly faded, and the
    // object must still exist to be read. The next 0.6 seconds carry it past the end.
    Seconds(0.5f);
    EXPECT_EQ(floating.subCanvas->SortingLayerName(), "Layer2");
    EXPECT_GT(object.GetTransform().LocalPosition().y, startY + 10);
    EXPECT_LT(floating.text->GetColor().a, 1);
    Seconds(0.6f);
    EXPECT_FALSE(alive) << "gone once both tweens ended";

    engine::GameObject& bare = uitest::MakeBox("Bare", *Canvas, {400, 300}, {100, 30});
    bare.AddComponent<FloatingText>().SetDuration(0.3f);
    engine::Handle<engine::GameObject> bareAlive(&bare);
    // The two waits fall on either side of the 0.3 second duration, at 0.2 and 0.4.
    Seconds(0.2f);
    EXPECT_TRUE(bareAlive);
    Seconds(0.2f);
    EXPECT_FALSE(bareAlive) << "without a label or a group it goes when the move ends";
}

TEST_F(ScalersTest, ADroppingTextDropsFadesAndStays)
{
    engine::GameObject& object = uitest::MakeBox("Dropping", *Canvas, {400, 300}, {100, 30});
    auto& dropping = object.AddComponent<DroppingText>();
    dropping.text = &object.AddComponent<engine::Text>();
    const float startY = object.GetTransform().LocalPosition().y;
    // The drop is 100 units down, and both it and the fade are over within 1.1 seconds.
    Seconds(1.1f);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, startY - 100, 1e-3f);
    EXPECT_FLOAT_EQ(dropping.text->GetColor().a, 0);
    engine::Handle<engine::GameObject> alive(&object);
    Seconds(1);
    EXPECT_TRUE(alive) << "it stays for its owner to remove";
}

} // namespace
