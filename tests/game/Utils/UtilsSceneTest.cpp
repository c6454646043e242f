/*
 * Runs the Utils helpers that act on scene objects against a scene with a canvas and a HUD. A
 * typical test builds objects, calls a helper, moves time on with Frame or Seconds and looks at
 * the outcome, since double clicks, fades, tweens and deferred destruction depend on time passing.
 * Helpers also read shared state: Game::HUD, Game::BasePrefabs and the pointer state. The fixture
 * or the test that sets these resets them, so that the tests don't depend on their order.
 */
#include "Utils/Utils.h"

#include "game/SceneUiFixture.h"
#include "game/UI/FloatingTextHud.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "UI/HUD/HUD.h"
#include "UI/Utils/FloatingText.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/MethodAction.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records which of its actions ran.
struct Actions {
    // Kept in call order, so a test can compare the whole sequence and not just the counts.
    std::vector<std::string> Ran;
    void Open() { Ran.push_back("open"); }
    void Close() { Ran.push_back("close"); }
};

// Compares by component with a tolerance, because positions that went through parent transforms
// carry rounding errors.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class UtilsSceneTest : public SceneUiFixture {
protected:
    // The HUD helper gets the counter by reference and raises it when a floating text is shown,
    // which lets the double click test count hints.
    UtilsSceneTest() { InstallFloatingTextHud(*Canvas, FloatingTexts); }

    // Game::HUD outlives the fixture, so it is emptied here, ahead of the base fixture's own
    // destructor.
    ~UtilsSceneTest() override { Game::HUD = {}; }

    // Forgets the last double action of earlier tests: the object is static,
    // so no test's actions can share its address.
    static void StartDoubleActionsAfresh()
    {
        static Actions other;
        Utils::InvokeOnDouble(MethodAction::Of(other, &Actions::Open));
    }

    int FloatingTexts = 0;
};

TEST_F(UtilsSceneTest, InvokeOnDoubleRunsTheSecondActionOnlyForARepeatWithinTheDelta)
{
    // After is the wait in seconds before the call; Close picks which of the two methods is handed
    // over as the second action.
    struct Call {
        float After;
        bool Close;
    };
    struct Case {
        const char* Name;
        std::vector<Call> Calls;
        std::vector<std::string> Ran;
    };
    // The window is two seconds and starts again with each call. In the last row the third call
    // comes 3 s after the first but 1.5 s after the second, so it still runs "close". A different
    // method on the same object is no repeat, and neither is the same one after 3 s.
    const std::vector<Case> cases{
        {"the same action within two seconds", {{0, true}, {1.5f, true}}, {"first", "close"}},
        {"two different actions", {{0, true}, {0.5f, false}}, {"first", "first"}},
        {"the same action three seconds apart", {{0, true}, {3, true}}, {"first", "first"}},
        {"a third call still counts from the second", {{0, true}, {1.5f, true}, {1.5f, true}}, {"first", "close", "close"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        StartDoubleActionsAfresh();
        Actions actions;
        for (const Call& call : test.Calls) {
            Seconds(call.After);
            // A new MethodAction is built for each call and still counts as a repeat, so the
            // comparison goes by object and method, not by the identity of the MethodAction.
            auto second = call.Close ? MethodAction::Of(actions, &Actions::Close) : MethodAction::Of(actions, &Actions::Open);
            Utils::InvokeOnDouble(second, [&] { actions.Ran.push_back("first"); });
        }
        EXPECT_EQ(actions.Ran, test.Ran);
        // Lets the window run out, as the next round's actions object may well get the same stack
        // address.
        Seconds(3);
    }
}

TEST_F(UtilsSceneTest, ADoubleClickButtonNeedsASecondClickWithinOneSecondOfRealTime)
{
    struct Case {
        const char* Name;
        float TimeScale;
        float RealGap;
        int Callbacks;
        int Texts;
    };
    // The last two rows tell real time from scaled time. At double speed 0.8 real seconds are 1.6
    // game seconds and still make a double click; at half speed 1.2 real seconds are just 0.6 game
    // seconds and still don't.
    const std::vector<Case> cases{
        {"two clicks within a second", 1, 0.5f, 1, 1},
        {"two clicks 1.5 seconds apart", 1, 1.5f, 0, 2},
        {"0.8 real seconds at double speed", 2, 0.8f, 1, 1},
        {"1.2 real seconds at half speed", 0.5f, 1.2f, 0, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        engine::Time::SetTimeScale(test.TimeScale);
        FloatingTexts = 0;
        engine::Button& button = uitest::MakeButton("btnSell", *Canvas, {400, 300}, {120, 40});
        int callbacks = 0;
        int earlier = 0;
        // SetOnDoubleClick replaces the listeners already on the button, so this one must not run.
        button.OnClick().Subscribe([&](const engine::Unit&) { ++earlier; });
        Utils::SetOnDoubleClick(button, [&] { ++callbacks; });
        Frame();

        ASSERT_TRUE(engine::UiDriver::Click(*Canvas, "btnSell"));
        Seconds(test.RealGap);
        ASSERT_TRUE(engine::UiDriver::Click(*Canvas, "btnSell"));
        EXPECT_EQ(callbacks, test.Callbacks);
        // A click that doesn't complete a pair shows the hint text instead of running the
        // callback. A late second click counts as a new first one, hence two texts and no
        // callback.
        EXPECT_EQ(FloatingTexts, test.Texts);
        EXPECT_EQ(earlier, 0);
        // Destroyed at once, so that the next round's click by name can't find this button.
        engine::Object::DestroyImmediate(&button.GetGameObject());
    }
}

TEST_F(UtilsSceneTest, FloatingTextsGoUnderTheHudTopLayerAtTheirPlace)
{
    engine::GameObject& target = engine::GameObject::Create("Barn", Canvas);
    target.GetTransform().SetLocalPosition({100, 200, 0});

    // The text is parented to the HUD's top layer, not to the target, yet its world position is
    // the target's plus the offset.
    FloatingText* atWorld = Utils::ShowFloatingFromPosText(target.GetTransform(), "+5", {0, 10, 0});
    ASSERT_NE(atWorld, nullptr);
    EXPECT_EQ(atWorld->GetGameObject().Parent(), Game::HUD->hudTopLayer.Get());
    ExpectNear(atWorld->GetTransform().Position(), target.GetTransform().Position() + engine::Vector3{0, 10, 0});
    EXPECT_EQ(atWorld->Text(), "+5");

    // This variant takes the target's local position as its own local position: {100, 200} plus
    // {0, 10} gives {100, 210}. Without a text it falls back to the key of the second tap hint,
    // which shows as it stands because no texts are loaded.
    FloatingText* local = Utils::ShowFloatingFromPosLocalText(target.GetTransform(), std::nullopt, {0, 10, 0});
    ASSERT_NE(local, nullptr);
    ExpectNear(local->GetTransform().LocalPosition(), {100, 210, 0});
    EXPECT_EQ(local->Text(), "second_tap_to_continue");

    // Without a HUD there is no layer to hold the text, so callers have to be ready for a null
    // result.
    Game::HUD = {};
    EXPECT_EQ(Utils::ShowFloatingText(target.GetTransform(), "+5"), nullptr);
}

TEST_F(UtilsSceneTest, AFloatingTextMovesFadesAndGoes)
{
    engine::GameObject& target = engine::GameObject::Create("Barn", Canvas);
    FloatingText* floating = Utils::ShowFloatingText(target.GetTransform(), "+5");
    ASSERT_NE(floating, nullptr);
    // The handle turns false when the object is destroyed. The raw pointer would dangle by then,
    // so after the second wait the test asks the handle alone.
    engine::Handle<engine::GameObject> object(&floating->GetGameObject());
    Seconds(1);
    EXPECT_TRUE(object);
    EXPECT_LT(floating->text->GetColor().a, 1.0f);
    // The text has begun to fade after 1 s and is destroyed by 2.2 s; no caller has to remove it.
    Seconds(1.2f);
    EXPECT_FALSE(object);
}

// One row of the fade table. SettledAtOnce means the promise is resolved when the call returns, so
// no fade runs. GroupAfter tells whether the panel ends up with a CanvasGroup, be it its own or
// one made by the call.
struct FadeCase {
    const char* Name;
    bool ActiveBefore;
    bool Active;
    bool HasGroup;
    bool CreateCanvas;
    bool SettledAtOnce;
    bool ActiveAfter;
    bool GroupAfter;
};

TEST_F(UtilsSceneTest, FadeAndDisableFadesThroughTheCanvasGroup)
{
    // A panel already in the wanted state settles at once and gets no group. With neither a group
    // nor leave to make one the call changes nothing: the panel stays active although it was asked
    // to go. CreateCanvas matters just when the group is absent, as the last row shows.
    const std::vector<FadeCase> cases{
        {"fade in", false, true, false, true, false, true, true},
        {"fade out", true, false, true, true, false, false, true},
        {"already inactive", false, false, false, true, true, false, false},
        {"already active", true, true, true, true, true, true, true},
        {"no group and none to make", true, false, false, false, true, true, false},
        {"no group needed when one is there", true, false, true, false, false, false, true},
    };
    for (const FadeCase& test : cases) {
        SCOPED_TRACE(test.Name);
        engine::GameObject& panel = engine::GameObject::Create("Panel", Canvas);
        if (test.HasGroup) {
            panel.AddComponent<engine::CanvasGroup>();
        }
        panel.SetActive(test.ActiveBefore);
        engine::Promise<void> faded = Utils::FadeAndDisable(panel, test.Active, 0.5f, test.CreateCanvas);
        EXPECT_EQ(faded.IsResolved(), test.SettledAtOnce);
        auto* group = panel.GetComponent<engine::CanvasGroup>();
        if (!test.SettledAtOnce) {
            ASSERT_NE(group, nullptr);
            // The panel is active during a fade in either direction: fading in switches it on
            // first, and fading out switches it off at the end. Input is blocked meanwhile, so a
            // half faded panel can't be clicked.
            EXPECT_TRUE(panel.ActiveSelf());
            EXPECT_FALSE(group->Interactable());
        }
        // Slightly longer than the 0.5 s fade, to be past its last step.
        Seconds(0.6f);
        EXPECT_TRUE(faded.IsResolved());
        EXPECT_EQ(panel.ActiveSelf(), test.ActiveAfter);
        EXPECT_EQ(panel.GetComponent<engine::CanvasGroup>() != nullptr, test.GroupAfter);
        if (group != nullptr && !test.SettledAtOnce) {
            EXPECT_FLOAT_EQ(group->Alpha(), test.Active ? 1.0f : 0.0f);
            // Input comes back even after a fade out, so a panel switched on again later isn't
            // left dead to clicks.
            EXPECT_TRUE(group->Interactable());
        }
        engine::Object::DestroyImmediate(&panel);
    }
}

TEST_F(UtilsSceneTest, FadeAndDisableSettlesEvenWhenTheObjectGoes)
{
    engine::GameObject& panel = engine::GameObject::Create("Panel", Canvas);
    engine::Promise<void> faded = Utils::FadeAndDisable(panel, false);
    Frame();
    // Destroyed in the middle of the fade. The promise has to resolve all the same, or code
    // waiting on it would hang.
    engine::Object::Destroy(&panel);
    Seconds(0.6f);
    EXPECT_TRUE(faded.IsResolved());
}

TEST_F(UtilsSceneTest, AScalePulseRunsBetweenItsBoundsUntilKilled)
{
    engine::GameObject& icon = engine::GameObject::Create("Icon", Canvas);
    engine::Sequence pulse = Utils::StartScaleAnimation(icon.GetTransform());
    // The lower bound is set by the call itself, before a frame has run.
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 0.9f);
    Frame();
    // Each stretch is half a second, so a full pulse from 0.9 to 1.0 and back takes one second.
    // Four samples cover two pulses and show that it repeats.
    const std::vector<std::pair<float, float>> samples{{0.5f, 1.0f}, {0.5f, 0.9f}, {0.5f, 1.0f}, {0.5f, 0.9f}};
    for (const auto& [after, scale] : samples) {
        Seconds(after);
        EXPECT_NEAR(icon.GetTransform().LocalScale().y, scale, 0.01f);
    }
    pulse.Kill();
    // A quarter of a second later a running pulse would be on its way to 1.0; a killed one stays
    // at the 0.9 it had reached. The x, y and z checks in this test together show that the three
    // axes are scaled.
    Seconds(0.25f);
    EXPECT_NEAR(icon.GetTransform().LocalScale().z, 0.9f, 0.01f);
}

TEST_F(UtilsSceneTest, AStraightDropTakesOnePointSixSeconds)
{
    engine::GameObject& coin = engine::GameObject::Create("Coin", Canvas);
    bool landed = false;
    Utils::DropTransform(coin.GetTransform(), {0, 0, 0}, {300, 100, 0}, false, false, [&] { landed = true; });
    // The object is put at the start position by the call, not by the first frame.
    EXPECT_EQ(coin.GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    // The waits enclose the duration: at 1.5 s the drop is still under way, at 1.7 s it is over.
    // The object then stands exactly on its target, without leftover rounding.
    Seconds(1.5f);
    EXPECT_FALSE(landed);
    EXPECT_NE(coin.GetTransform().LocalPosition(), (engine::Vector3{300, 100, 0}));
    Seconds(0.2f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(coin.GetTransform().LocalPosition(), (engine::Vector3{300, 100, 0}));
}

TEST_F(UtilsSceneTest, BezierAndColourValues)
{
    engine::Vector3 start{0, 0, 0};
    engine::Vector3 control{10, 20, 0};
    engine::Vector3 end{40, 0, 8};
    EXPECT_EQ(Utils::Bezier2(start, control, end, 0), start);
    EXPECT_EQ(Utils::Bezier2(start, control, end, 1), end);
    // At the middle the weights are 1/4, 1/2 and 1/4: x is 0 + 5 + 10 = 15, y is 0 + 10 + 0 = 10
    // and z is 0 + 0 + 2 = 2. The curve starts and ends on its end points but doesn't pass through
    // the control point.
    EXPECT_EQ(Utils::Bezier2(start, control, end, 0.5f), (engine::Vector3{15, 10, 2}));

    // Red is the highest byte: FF is 255/255 = 1, 80 is 128/255 = 0.50196 and 00 is 0. The number
    // carries no alpha, so the colour comes out opaque.
    engine::Color orange = Utils::GetColorFromRGB(0xFF8000);
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    EXPECT_NEAR(orange.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(orange.b, 0.0f);
    EXPECT_FLOAT_EQ(orange.a, 1.0f);
    // Drops y and moves z into its place.
    EXPECT_EQ(Utils::WithoutY2({1, 2, 3}), (engine::Vector2{1, 3}));
}

TEST_F(UtilsSceneTest, PlayAnimationResolvesOnceTheStateIsLeft)
{
    // "opening" is both a trigger and a state, and goes back to "idle" when it has played.
    // "closing" is a state without a trigger of that name.
    auto controller = engine::AnimatorController::Parse(R"({"default": "idle",
        "parameters": [{"name": "opening", "type": "trigger"}],
        "states": [{"name": "idle", "duration": 1, "loop": true}, {"name": "opening", "duration": 0.5},
                   {"name": "closing", "duration": 0.5}],
        "transitions": [{"from": "opening", "to": "idle", "exitTime": true}]})");
    ASSERT_TRUE(controller.has_value());
    auto& animator = engine::GameObject::Create("Gate", Canvas).AddComponent<engine::Animator>();
    animator.SetController(std::make_shared<const engine::AnimatorController>(*controller));
    Frame();

    // A state alone isn't enough: without a parameter called "closing" nothing is played, and the
    // promise resolves at once so that a caller can go on.
    EXPECT_TRUE(Utils::PlayAnimation(animator, "closing").IsResolved());
    EXPECT_EQ(animator.CurrentStateName(), "idle");

    // PlayAnimation has to switch a disabled animator on, as the state wouldn't advance otherwise.
    animator.SetEnabled(false);
    engine::Promise<void> played = Utils::PlayAnimation(animator, "opening");
    EXPECT_TRUE(animator.Enabled());
    EXPECT_EQ(animator.CurrentStateName(), "opening");
    // The state lasts 0.5 s, so at 0.3 s it is still playing and at 0.7 s the animator has left
    // it.
    Seconds(0.3f);
    EXPECT_TRUE(played.IsPending());
    Seconds(0.4f);
    EXPECT_TRUE(played.IsResolved());
}

TEST_F(UtilsSceneTest, GreyingTouchesTheActiveImagesOnly)
{
    auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
    Game::BasePrefabs = &prefabs;
    engine::Button& button = uitest::MakeButton("btnBuy", *Canvas, {400, 300}, {120, 40});
    engine::Image& shown = *uitest::MakeImage("Icon", button.GetGameObject(), {10, 10}, {20, 20}).GetComponent<engine::Image>();
    engine::GameObject& hiddenObject = uitest::MakeImage("Hidden", button.GetGameObject(), {10, 10}, {20, 20});
    hiddenObject.SetActive(false);
    auto* hidden = hiddenObject.GetComponent<engine::Image>();

    Utils::SetEnabled(button, false);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(button.GetComponent<engine::Image>()->Material(), engine::UiMaterial::Grey);
    EXPECT_EQ(shown.Material(), engine::UiMaterial::Grey);
    // An image that is switched off is passed over and keeps its normal material.
    EXPECT_EQ(hidden->Material(), engine::UiMaterial::Normal);

    Utils::SetEnabled(button, true);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(shown.Material(), engine::UiMaterial::Normal);
    // A null button is accepted and ignored.
    Utils::SetEnabled(nullptr, false);
    // Game::BasePrefabs is shared between tests, so it must not go on naming an object of this
    // scene.
    Game::BasePrefabs = {};
}

TEST_F(UtilsSceneTest, GreyingAButtonOfAWindowNotYetShownKeepsTheLookOnceItShows)
{
    engine::GameObject& window = engine::GameObject::Create("Window", Canvas);
    // With the window off, nothing below it is active in the hierarchy, though the button itself
    // is still switched on. Greying therefore has to go by the objects' own active flags from the
    // button downwards; asking the hierarchy would skip the button's image and show it in normal
    // colours later.
    window.SetActive(false);
    engine::Button& button = uitest::MakeButton("previous", window, {400, 300}, {120, 40});
    engine::GameObject& hiddenObject = uitest::MakeImage("Hidden", button.GetGameObject(), {10, 10}, {20, 20});
    hiddenObject.SetActive(false);

    Utils::SetEnabled(button, false);
    window.SetActive(true);
    EXPECT_EQ(button.GetComponent<engine::Image>()->Material(), engine::UiMaterial::Grey);
    EXPECT_EQ(hiddenObject.GetComponent<engine::Image>()->Material(), engine::UiMaterial::Normal);
}

TEST_F(UtilsSceneTest, GreyingReachesTheSpritesAndSkeletonGraphicsOfTheObject)
{
    auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
    Game::BasePrefabs = &prefabs;
    engine::GameObject& building = engine::GameObject::Create("building");
    auto& sprite = engine::GameObject::Create("sprite", &building).AddComponent<engine::SpriteRenderer>();
    auto& skeleton = engine::GameObject::Create("skeleton", &building).AddComponent<engine::SkeletonGraphic>();

    // The sprite and the skeleton use different material types, and both sit on children, so the
    // call has to search below the object for each kind.
    Utils::SetDisabled(&building);
    EXPECT_EQ(sprite.Material(), engine::SpriteMaterial::Grey);
    EXPECT_EQ(skeleton.Material(), engine::UiMaterial::Grey);
    Utils::SetEnabled(&building);
    EXPECT_EQ(sprite.Material(), engine::SpriteMaterial::Normal);
    EXPECT_EQ(skeleton.Material(), engine::UiMaterial::Normal);
    Game::BasePrefabs = {};
}

TEST_F(UtilsSceneTest, TheMouseWorldPointIsTheCamerasUnderTheMouseAndZeroOffTheScreen)
{
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    // The tag is what makes this the main camera, which the helper looks up.
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.GetTransform().SetPosition({250, 40, -10});
    const engine::Camera& camera = eye.AddComponent<engine::Camera>();
    // Feeds a mouse move into the shared pointer state, from which GetMouseWorldPoint takes the
    // position.
    const auto mouseAt = [](engine::Vector2 position) {
        engine::InputEvent move;
        move.Type = engine::InputEventType::MouseMove;
        move.Position = position;
        PointerInputState::Shared().Feed(move);
    };
    const float height = static_cast<float>(engine::Screen::Height());
    mouseAt({100, 50});
    const engine::Vector3 under = Utils::GetMouseWorldPoint();
    // Input rows count from the top and camera rows from the bottom, so row 50 becomes height -
    // 50.
    const engine::Vector3 expected = camera.ScreenToWorldPoint({100, height - 50, 0});
    EXPECT_FLOAT_EQ(under.x, expected.x);
    EXPECT_FLOAT_EQ(under.y, expected.y) << "the input's rows count from the top";
    const float width = static_cast<float>(engine::Screen::Width());
    // One point beyond each edge. A position equal to the width or height is already off the
    // screen.
    for (const engine::Vector2 outside : {engine::Vector2{-1, 50}, engine::Vector2{100, -1}, engine::Vector2{width, 50},
             engine::Vector2{100, height}}) {
        mouseAt(outside);
        const engine::Vector3 point = Utils::GetMouseWorldPoint();
        EXPECT_EQ(point.x, 0) << outside.x << ", " << outside.y;
        EXPECT_EQ(point.y, 0) << outside.x << ", " << outside.y;
    }
    // The pointer state outlives the test, so the mouse isn't left outside the screen for the next
    // one.
    mouseAt({0, 0});
}

TEST_F(UtilsSceneTest, ObjectsAreCollectedByPrefixAndMustBeUnique)
{
    engine::GameObject& root = engine::GameObject::Create("_root", Canvas);
    engine::GameObject& panel = engine::GameObject::Create("panel", &root);
    engine::GameObject& title = engine::GameObject::Create("_title", &panel);
    engine::GameObject& button = engine::GameObject::Create("_button", &root);
    button.SetActive(false);

    // The default prefix is "_". The root itself is included, "panel" is left out but still
    // searched, and the inactive button is found too.
    auto marked = Utils::GetAllObjectsInTransform(root);
    EXPECT_EQ(marked, (std::map<std::string, engine::GameObject*>{{"_root", &root}, {"_title", &title}, {"_button", &button}}));
    EXPECT_EQ(Utils::GetAllObjectsInTransform(root, "").size(), 4u);
    // The map passed in is the starting content of the result: "other" plus the "_title" found
    // below the panel make two.
    EXPECT_EQ(Utils::GetAllObjectsInTransform(panel, "_", {{"other", &root}}).size(), 2u);

    engine::GameObject::Create("_title", &root);
    // Two objects named "_title", even under different parents, would compete for one key. The
    // call throws instead of dropping one of them.
    EXPECT_THROW(Utils::GetAllObjectsInTransform(root), std::invalid_argument);

    EXPECT_EQ(Utils::GetChildComponentByName<engine::Transform>(root, "_button"), &button.GetTransform());
    EXPECT_EQ(Utils::GetChildComponentByName<engine::Transform>(root, "missing"), nullptr);
}

TEST_F(UtilsSceneTest, RemoveAllChildsDetachesAtOnceAndDestroysAtTheFrameEnd)
{
    engine::GameObject& list = engine::GameObject::Create("List", Canvas);
    engine::Handle<engine::GameObject> first(&engine::GameObject::Create("a", &list));
    engine::GameObject::Create("b", &list);
    Utils::RemoveAllChilds(list);
    EXPECT_EQ(list.ChildCount(), 0u);
    // The child has left the list but still exists until the frame ends, so code running in this
    // frame can go on using it.
    EXPECT_TRUE(first);
    Frame();
    EXPECT_FALSE(first);
}

TEST_F(UtilsSceneTest, CenterToItemScrollsTheItemToTheMiddle)
{
    // A 200 x 100 view over a 1000 x 100 row; items are 100 wide.
    engine::GameObject& view = uitest::MakeBox("Scroll", *Canvas, {400, 300}, {200, 100});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = engine::GameObject::Create("Content", &view);
    engine::RectTransform& row = engine::RectTransform::Ensure(content);
    // Anchored to the left edge and stretched from top to bottom, so the size delta's x is the
    // full width of 1000 and its y of 0 takes over the view's height.
    row.SetAnchors({0, 0}, {0, 1});
    row.SetPivot({0, 0.5f});
    row.SetSizeDelta({1000, 0});
    row.SetAnchoredPosition({});
    scroll.SetContent(&row);
    scroll.SetVertical(false);
    Frame();

    // The row can scroll 1000 - 200 = 800. An item in the middle of the view needs (centre - 100)
    // / 800: 700 gives 600 / 800 = 0.75. For 50 and 950 the result would be below 0 and above 1,
    // so it is held at the ends.
    const std::vector<std::pair<float, float>> cases{{500, 0.5f}, {50, 0}, {950, 1}, {700, 0.75f}};
    for (const auto& [itemCentre, position] : cases) {
        engine::GameObject& item = uitest::MakeBox("Item", content, {itemCentre, 50}, {100, 100});
        Utils::CenterToItem(engine::RectTransform::Ensure(item), scroll);
        EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), position, 1e-4f) << itemCentre;
        engine::Object::DestroyImmediate(&item);
    }
}

} // namespace
