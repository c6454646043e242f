/*
 * Drives taps, presses and releases through button widgets on a test canvas and counts the clicks
 * that come out. The tests move time on by hand, because a plain widget clicks only when its
 * squash animation has ended, while one with an engine button beside it clicks at once. Around
 * this they check confirmation by a second tap, locking, the press tint and the advert look. The
 * screen's dpi and the logged-in player are global, so the fixture puts both back afterwards.
 */
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/ControlElements/ButtonTextIconAd.h"

#include "game/UI/WidgetFixture.h"

#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class BasicButtonTest : public WidgetFixture {
protected:
    // The drag limit depends on the dpi, so a fixed value gives the same limit in pixels on any
    // machine.
    BasicButtonTest() { engine::Screen::SetDpi(96); }
    ~BasicButtonTest() override
    {
        engine::Screen::SetDpi(0);
        Game::User = nullptr;
    }

    // Makes a 120 by 40 image with the widget on it and counts its clicks in the shared counter.
    // The engine button, if wanted, is added first so that it is already there when the widget is
    // created.
    template <typename T = BasicButton>
    T& MakeWidget(const std::string& name = "btn", bool withEngineButton = false)
    {
        engine::GameObject& object = uitest::MakeImage(name, *Canvas, {200, 200}, {120, 40});
        if (withEngineButton) {
            object.AddComponent<engine::Button>();
        }
        T& widget = object.AddComponent<T>();
        Subscriptions.push_back(widget.onClick().Subscribe([this](const engine::Unit&) { ++Clicks; }));
        return widget;
    }

    // A player with the stored fade setting.
    void LogIn(bool hideFade)
    {
        // A new player object each time, so a second call is a new login and not a changed setting
        // on the old one.
        Game::User = std::make_shared<UserData>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Settings->Set("hide_fade_button", hideFade, false);
    }

    // Shared by the widgets a test makes, so a test that loops over cases has to reset it.
    int Clicks = 0;
    std::vector<engine::Disposable> Subscriptions;
};

TEST_F(BasicButtonTest, OnlyRealTapsClickAndOnlyAfterTheSquash)
{
    BasicButton& widget = MakeWidget();
    engine::GameObject& object = widget.GetGameObject();
    // A move of (5, 5) is about 7.1 pixels long and still a tap, while (9, 0) is past the limit of
    // 8.
    struct Case {
        const char* Name;
        engine::Vector2 Move;
        int Clicks;
    };
    // 96 dpi: a release more than 8 pixels from the press is a drag.
    for (const Case& c : std::vector<Case>{{"still", {0, 0}, 1}, {"small move", {5, 5}, 1}, {"drag", {9, 0}, 0}}) {
        Clicks = 0;
        Tap(object, 0, c.Move);
        // The click has to arrive between 0.18 and 0.28 seconds after the tap: the first check
        // finds none and the second, 0.1 later, finds it.
        Seconds(0.18f);
        EXPECT_EQ(Clicks, 0) << c.Name << ": not before the squash ends";
        Seconds(0.1f);
        EXPECT_EQ(Clicks, c.Clicks) << c.Name;
    }

    Clicks = 0;
    Tap(object);
    // Only 0.1 seconds in, the squash is still running, so the second tap neither queues nor
    // restarts a click.
    Seconds(0.1f);
    Tap(object);
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 1) << "a tap during the squash is ignored";

    // The group sits on the button's own object. The count stays at 1 from the tap before, so this
    // tap added nothing.
    object.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    Tap(object);
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 1) << "the group is not interactive";
}

TEST_F(BasicButtonTest, AnEngineButtonClicksAtOnceEvenDuringTheSquash)
{
    BasicButton& widget = MakeWidget("btn", true);
    Tap(widget.GetGameObject());
    // Checked before any time passes, which a click waiting for the squash would fail.
    EXPECT_EQ(Clicks, 1);
    Seconds(0.1f);
    Tap(widget.GetGameObject());
    EXPECT_EQ(Clicks, 2);
    // The second click came while the scale was still away from its base, so the animation runs
    // but no longer holds clicks back.
    EXPECT_NE(widget.GetTransform().LocalScale(), widget.BaseScale()) << "the widget still squashes";
    Seconds(0.5f);
    EXPECT_EQ(widget.GetTransform().LocalScale(), widget.BaseScale());
}

TEST_F(BasicButtonTest, StoppingTheSquashEarlyLeavesTheButtonClickable)
{
    BasicButton& widget = MakeWidget();
    Tap(widget.GetGameObject());
    // The click is given at the end of the squash, so stopping it loses that click. The second tap
    // makes sure the widget isn't left thinking a squash is still running, which would make it
    // ignore taps for good.
    widget.StopAmin();
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 0) << "a stopped squash drops its click";
    Tap(widget.GetGameObject());
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(BasicButtonTest, ASecondTapInsideTheWindowConfirms)
{
    // The first tap answers with a floating text, which needs the HUD.
    InstallHud();
    BasicButton& widget = MakeWidget();
    std::vector<std::string> ran;
    // The action given here and the event added below both run on the confirming tap, the action
    // first.
    widget.SetOnDoubleClick([&] { ran.push_back("action"); }, "sure?");
    widget.OnDoubleClickButton.Add([&] { ran.push_back("event"); });
    engine::GameObject& object = widget.GetGameObject();

    Tap(object);
    // Long enough for the squash to end, so the first tap has been handled by now and has only
    // opened the confirmation.
    Seconds(0.3f);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Clicks, 0) << "SetOnDoubleClick removes the other listeners";
    EXPECT_EQ(FloatingTexts, 1);
    ASSERT_NE(object.GetComponentInChildren<FloatingText>(), nullptr);
    EXPECT_EQ(object.GetComponentInChildren<FloatingText>()->Text(), "sure?");
    // The second tap comes 1.3 seconds after the first and still confirms; further down, a wait of
    // 2.5 seconds is too long.
    Seconds(1.0f);
    Tap(object);
    Seconds(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"action", "event"}));
    EXPECT_FALSE(widget.IsDoubleClickOpen());

    // Emptied so that the last check sees only what the late tap does: it runs nothing and opens a
    // new confirmation.
    ran.clear();
    Tap(object);
    Seconds(2.5f);
    EXPECT_FALSE(widget.IsDoubleClickOpen());
    Tap(object);
    Seconds(0.3f);
    EXPECT_TRUE(ran.empty()) << "after the window a tap is a first tap again";
    EXPECT_TRUE(widget.IsDoubleClickOpen());
}

TEST_F(BasicButtonTest, DoubleConfirmKeepsTheListenersForTheSecondTap)
{
    BasicButton& widget = MakeWidget("btn", true);
    // Unlike SetOnDoubleClick, this leaves the listener from MakeWidget in place and holds it back
    // for one tap. The engine button makes each tap count at once, so the checks need no wait.
    widget.SetDoubleConfirm(true);
    Tap(widget.GetGameObject());
    EXPECT_EQ(Clicks, 0);
    Seconds(0.5f);
    Tap(widget.GetGameObject());
    EXPECT_EQ(Clicks, 1);
}

TEST_F(BasicButtonTest, TheDoubleDownCallbackFiresOnTheSecondPress)
{
    BasicButton& widget = MakeWidget();
    int downs = 0;
    widget.SetOnDoubleDownCallback([&] { ++downs; });
    engine::GameObject& object = widget.GetGameObject();
    Tap(object);
    Seconds(0.3f);
    EXPECT_EQ(downs, 0);
    // A press without a release: the callback belongs to the second pointer down, before any click
    // could follow. The whole first tap, with its own press, left the count at 0.
    Events().PointerDown(engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(object)));
    EXPECT_EQ(downs, 1);
}

TEST_F(BasicButtonTest, LockGreysAndRefusesUnlessAskedToStayTouchable)
{
    BasicButton& widget = MakeWidget();
    auto* image = widget.GetGameObject().GetComponent<engine::Image>();
    widget.SetLock(true);
    EXPECT_EQ(image->Material(), engine::UiMaterial::Grey);
    EXPECT_FALSE(widget.Touchable());
    Tap(widget.GetGameObject());
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 0);

    // The second argument keeps a grey button touchable, but it is read only when the lock is
    // first set. To change it, the button has to be enabled and then locked again, as done below.
    widget.SetLock(true, true);
    EXPECT_FALSE(widget.Touchable()) << "locking a locked button changes nothing";
    widget.SetButtonEnabled(true);
    EXPECT_EQ(image->Material(), engine::UiMaterial::Normal);
    widget.SetLock(true, true);
    EXPECT_EQ(image->Material(), engine::UiMaterial::Grey);
    // The button is grey, yet the tap must click, because the lock was set with the touchable flag
    // this time.
    Tap(widget.GetGameObject());
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(BasicButtonTest, ALongHeldPressIsNoClick)
{
    auto& widget = MakeWidget<BasicButtonLongClickDisable>();
    // The second argument is how long the press is held: 1.1 seconds is too long to click, 0.3 is
    // a normal tap.
    Tap(widget.GetGameObject(), 1.1f);
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 0);
    Tap(widget.GetGameObject(), 0.3f);
    Seconds(0.5f);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(BasicButtonTest, PressTintsUnlessThePlayerHidesFades)
{
    BasicButton& widget = MakeWidget();
    auto* image = widget.GetGameObject().GetComponent<engine::Image>();
    engine::Vector2 centre = engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(widget.GetGameObject()));
    // The press is held without a release so that the tint can settle before it is read.
    Events().PointerDown(centre);
    Seconds(0.2f);
    // The tint multiplies the colour by 190/255, so white drops to about 0.745, and the alpha is
    // left alone.
    EXPECT_NEAR(image->GetColor().r, 190 / 255.0f, 1e-4f);
    EXPECT_EQ(image->GetColor().a, 1);
    Events().PointerUp(centre);
    Seconds(0.2f);
    EXPECT_EQ(image->GetColor().r, 1);

    // The widget was made before this login, so the setting has to be looked up when the button is
    // pressed and not when it is created.
    LogIn(true);
    Events().PointerDown(centre);
    Seconds(0.2f);
    EXPECT_EQ(image->GetColor().r, 1) << "the stored setting hides the tint";
    Events().PointerUp(centre);

    LogIn(false);
    Events().PointerDown(centre);
    Seconds(0.2f);
    EXPECT_LT(image->GetColor().r, 1) << "a new login is read again";
}

TEST_F(BasicButtonTest, AReleaseGivesAStandInItsOwnColourBack)
{
    // None of the three channels is 1, so a release that went back to white instead of the image's
    // own colour would show.
    const engine::Color green{0.35f, 0.65f, 0.3f, 1};
    struct Look {
        const char* Name;
        std::optional<engine::Sprite> Sprite;
    };
    const Look looks[] = {
        {"a plain colour", std::nullopt},
        {"a stand-in tile", engine::SpriteStandIn{engine::Color::White(), "go"}.ToSprite()},
    };
    for (const Look& look : looks) {
        BasicButton& widget = MakeWidget(look.Name);
        auto* image = widget.GetGameObject().GetComponent<engine::Image>();
        image->SetSprite(look.Sprite);
        image->SetColor(green);
        // The sprite and colour were set after the widget was made, so it has to look at its
        // graphic again before it can give the right colour back.
        widget.FindNewGraphic();
        engine::Vector2 centre = engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(widget.GetGameObject()));
        Events().PointerDown(centre);
        Seconds(0.2f);
        // The tint scales the image's own colour: 0.65 * 190 / 255 is about 0.484.
        EXPECT_NEAR(image->GetColor().g, 0.65f * 190 / 255.0f, 1e-4f) << look.Name;
        Events().PointerUp(centre);
        Seconds(0.2f);
        EXPECT_NEAR(image->GetColor().r, green.r, 1e-4f) << look.Name;
        EXPECT_NEAR(image->GetColor().g, green.g, 1e-4f) << look.Name;
        // Both widgets are made at the same place, so the first is hidden before the second is
        // pressed.
        widget.GetGameObject().SetActive(false);
    }
}

TEST_F(BasicButtonTest, TheAdvertLookSwapsItsParts)
{
    auto& widget = MakeWidget<ButtonTextIconAd>();
    engine::GameObject& object = widget.GetGameObject();
    // The parts a layout would normally provide are made and linked by hand.
    widget.RegularBack = uitest::MakeImage("regular", object, {0, 0}, {10, 10}).GetComponent<engine::Image>();
    widget.AdBack = uitest::MakeImage("ad", object, {0, 0}, {10, 10}).GetComponent<engine::Image>();
    engine::GameObject& label = engine::GameObject::Create("text", &object);
    widget.text = &label.AddComponent<engine::Text>();
    const engine::Color white = engine::Color::White();
    const engine::Color yellow{1, 0.9f, 0.4f, 1};
    widget.RegularTextMaterial = white;
    widget.AdTextMaterial = yellow;
    widget.TurnAd(true);
    EXPECT_FALSE(widget.RegularBack->GetGameObject().ActiveSelf());
    EXPECT_TRUE(widget.AdBack->GetGameObject().ActiveSelf());
    EXPECT_EQ(widget.text->GetColor(), yellow) << "the label takes the advert's material";
    widget.TurnAd(false);
    EXPECT_TRUE(widget.RegularBack->GetGameObject().ActiveSelf());
    EXPECT_FALSE(widget.AdBack->GetGameObject().ActiveSelf());
    EXPECT_EQ(widget.text->GetColor(), white);
    // The label was white before this call, so with no advert colour to apply it stays white even
    // though the advert look is on.
    widget.AdTextMaterial.reset();
    widget.TurnAd(true);
    EXPECT_EQ(widget.text->GetColor(), white) << "a look without its material leaves the label's colour";
}

} // namespace
