// Hint displays through pointer events: press-and-hold and delayed-close
// rules, the anchor modes, the pivot chosen by screen half, and the closes by
// moving or disabling the element.

#include "game/UI/Hints/HintFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintDisplayBasicButtonClick.h"
#include "UI/Hints/HintDisplayBasicButtonClickMovingClose.h"
#include "UI/Hints/HintDisplayClickWithDelayHide.h"
#include "UI/Hints/HintDisplayClickWithMovingClose.h"
#include "UI/Hints/HintDisplayContinuousMouseDown.h"
#include "UI/Hints/HintDisplayMouseDownBasicButtonClickAfter.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayOrMovingClose.h"
#include "UI/Hints/HintDisplayMouseEnter.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

// Attaches one display class at a time to an element through Setup, sends it pointer events, and
// checks when the hint appears, where its anchor lies and when it starts to close. Most tests read
// the hint from the builder, while the anchor tests ask the display for its Current() hint. Timed
// rules are checked from both sides, with one wait that ends just before the limit and one that
// passes it. Where a test runs several rounds on one element, each round releases the pointer and
// waits 0.3 s, so that the old hint has faded before the next press.
class HintDisplaysTest : public HintFixture {
protected:
    // Opens a hint with a click and shifts the element in two steps, one below the half-unit limit
    // and one that takes the total above it. A failed ASSERT leaves just this helper, so a caller
    // still goes on to its next display class.
    template <class D>
    void ExpectClosesOnceMoved()
    {
        engine::GameObject& element = Element("element", {200, 200});
        Setup<D>(element);
        Click(element);
        engine::Handle<HintBase> shown = Builder->CurrentHint();
        ASSERT_TRUE(shown);
        auto& rect = engine::RectTransform::Ensure(element);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{0.4f, 0});
        Frame();
        EXPECT_FALSE(shown->IsClosing) << typeid(D).name();
        // This step is 0.2, less than the one before, but the total is 0.4 + 0.2 = 0.6. The
        // distance therefore has to be measured from where the element stood when the hint opened,
        // not from the last frame.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{0.2f, 0});
        Frame();
        EXPECT_TRUE(shown->IsClosing) << typeid(D).name();
        // Destroyed at once, so that the next call can put its own element at the same point
        // without this one lying under the click.
        engine::Object::DestroyImmediate(&element);
    }
    static void Fill(TextHint& hint) { hint.SetData("Apples"); }

    template <class D>
    D& Setup(engine::GameObject& element)
    {
        return HintBuilder::SetupHintShower<D, TextHint>("TextHint", element, &HintDisplaysTest::Fill);
    }
    static engine::Vector2 Centre(engine::GameObject& element)
    {
        return engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element));
    }
    // The hint's anchor as a screen point (the plane's origin is the screen centre).
    static engine::Vector2 Anchor(HintBase& hint) { return hint.Rect()->LocalPosition().XY() + engine::Vector2{400, 300}; }
};

// On each axis that fixPosition covers, the pivot becomes 1 past the screen's centre and 0
// otherwise, so the hint extends towards the middle. On the 800 x 600 screen (700, 500) gives (1,
// 1), while the exact centre (400, 300) still counts as the lower half and gives (0, 0).
TEST_F(HintDisplaysTest, ThePivotFlipsByTheHalfOfTheScreenThePointIsIn)
{
    const auto fill = std::function<void(TextHint&)>(&HintDisplaysTest::Fill);
    TextHint* hint = Builder->ShowHint<TextHint>("TextHint", fill, nullptr, nullptr);
    ASSERT_NE(hint, nullptr);
    struct Case {
        FixPosition Fix;
        engine::Vector3 Point;
        engine::Vector2 Pivot;
    };
    for (const Case c : {Case{FixPosition::WidthAndHeight, {100, 100, 0}, {0, 0}},
             Case{FixPosition::WidthAndHeight, {700, 500, 0}, {1, 1}},
             Case{FixPosition::WidthAndHeight, {400, 300, 0}, {0, 0}},
             Case{FixPosition::Width, {700, 500, 0}, {1, 0.5f}}, Case{FixPosition::Height, {100, 500, 0}, {0.5f, 1}},
             Case{FixPosition::None, {700, 500, 0}, {0.5f, 0.5f}}}) {
        // The cases share one hint, so an axis that is not covered has to return to 0.5. The Width
        // case follows a pivot of (0, 0) and must end at (1, 0.5), not (1, 0).
        hint->fixPosition = c.Fix;
        hint->UpdatePosition(c.Point);
        EXPECT_EQ(hint->Rect()->Pivot(), c.Pivot) << c.Point.x << "," << c.Point.y;
        // The pivot changes which way the body extends from the anchor, not the anchor itself.
        EXPECT_EQ(Anchor(*hint), c.Point.XY());
    }
    hint->UpdatePosition(std::nullopt);
    EXPECT_EQ(Anchor(*hint), (engine::Vector2{700, 500})) << "an empty point moves nothing";
}

TEST_F(HintDisplaysTest, TheTransformModesAnchorAtTheElementsOwnOriginPlusTheirOffsets)
{
    // An element offset by (50, 20) inside a parent, so a second addition of
    // its local position would show.
    auto& parent = uitest::MakeBox("parent", *Canvas, {300, 200}, {300, 200});
    // The parent's lower left corner is at (150, 100), so the element's centre on the screen is
    // (150 + 200, 100 + 120) = (350, 220).
    auto& element = uitest::MakeImage("element", parent, {200, 120}, {80, 40});
    const engine::Vector2 centre = Centre(element);
    struct Case {
        DisplayPosition Mode;
        RelativePosition Side;
        engine::Vector2 Expected;
    };
    // The side distances are half the element plus half the 200 x 80 hint: 40 + 100 = 140 in x and
    // 20 + 40 = 60 in y.
    for (const Case c : {Case{DisplayPosition::Transform, {}, centre},
             Case{DisplayPosition::TransformGlobal, {}, centre},
             Case{DisplayPosition::Transform, RelativePosition::Right(), centre + engine::Vector2{140, 0}},
             Case{DisplayPosition::TransformGlobal, RelativePosition::Top(), centre - engine::Vector2{0, 60}},
             Case{DisplayPosition::Transform, RelativePosition::Left(), centre - engine::Vector2{140, 0}}}) {
        auto& display = Setup<HintDisplayMouseDown>(element);
        // Mode, side and offset are set again in each round because the element stays the same.
        // The zero static offset leaves the side distance as the one thing added to the centre.
        display.SetPosition(c.Mode).SetRelativePosition(c.Side).SetStaticOffset(0, 0);
        Events().PointerDown(centre);
        ASSERT_NE(display.Current(), nullptr);
        EXPECT_EQ(Anchor(*display.Current()), c.Expected) << static_cast<int>(c.Mode);
        Events().PointerUp(centre);
        Seconds(0.3f);
    }
}

// Placing the hint on the press is the first update and frames 1 to 3 are the next three.
// MouseStart therefore keeps the pointer's x from frame 3, 200 + 30 = 230, while Mouse goes on to
// frame 5 and 250.
TEST_F(HintDisplaysTest, MouseFollowsThePointerWhileMouseStartStopsAfterTheFourthUpdate)
{
    engine::GameObject& element = Element("element", {200, 200});
    auto& display = Setup<HintDisplayMouseDown>(element);
    for (const DisplayPosition mode : {DisplayPosition::Mouse, DisplayPosition::MouseStart}) {
        display.SetPosition(mode).SetStaticOffset(-75, 10);
        // The pointer's position is set apart from the press event. It has to go back to the start
        // here, because the round before left it at x 250.
        Pointer.At({200, 200});
        Events().PointerDown(Centre(element));
        HintBase* hint = display.Current();
        ASSERT_NE(hint, nullptr);
        // The static offset is added to the pointer: 200 - 75 = 125 and 200 + 10 = 210.
        EXPECT_EQ(Anchor(*hint), (engine::Vector2{125, 210}));
        for (int frame = 1; frame <= 5; ++frame) {
            Pointer.At({200.0f + 10.0f * frame, 200});
            Frame();
        }
        const float expected = mode == DisplayPosition::Mouse ? 250.0f - 75.0f : 230.0f - 75.0f;
        EXPECT_EQ(Anchor(*hint).x, expected) << static_cast<int>(mode);
        Events().PointerUp(Centre(element));
        Seconds(0.3f);
    }
}

TEST_F(HintDisplaysTest, OppositeSidePutsTheAnchorInTheFarQuarterInsideTheScreen)
{
    engine::GameObject& element = Element("element", {700, 500});
    auto& display = Setup<HintDisplayMouseDown>(element);
    display.SetPosition(DisplayPosition::OppositeSide);
    Pointer.At({700, 500});
    Events().PointerDown(Centre(element));
    ASSERT_NE(display.Current(), nullptr);
    // The pointer is in the upper right, so the anchor goes a quarter of the way in from the
    // opposite corner: 800 / 4 = 200 and 600 / 4 = 150.
    EXPECT_EQ(Anchor(*display.Current()), (engine::Vector2{200, 150}));
    Events().PointerUp(Centre(element));
    Seconds(0.3f);

    // A hint wider than the quarter is moved in from the screen's edge while
    // the anchor is still being settled.
    Pointer.At({100, 100});
    // The press still lands on the element at (700, 500) while the pointer reads (100, 100). The
    // anchor at (600, 450) shows that the pointer's position decides the side, not the element's.
    Events().PointerDown(Centre(element));
    HintBase* wide = display.Current();
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(Anchor(*wide), (engine::Vector2{600, 450}));
    // Centred at x 600, a width of 500 would reach 600 + 250 = 850, past the screen's 800. The
    // next frame moves the anchor back by 50 to 550. In y the hint spans 410 to 490 and stays
    // where it is.
    wide->Rect()->SetSizeDelta({500, 80});
    Frame();
    EXPECT_EQ(Anchor(*wide), (engine::Vector2{550, 450}));
}

TEST_F(HintDisplaysTest, APressAndHoldHintShowsWhileHeld)
{
    engine::GameObject& element = Element("element", {200, 200});
    Setup<HintDisplayMouseDown>(element);
    Events().PointerDown(Centre(element));
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    Seconds(0.5f);
    EXPECT_FALSE(shown->IsClosing);
    Events().PointerUp(Centre(element));
    EXPECT_TRUE(shown->IsClosing);
    Seconds(0.3f);
    EXPECT_FALSE(Builder->HasHint());
}

TEST_F(HintDisplaysTest, ADelayedCloseHintNeedsAHeldPressAndClosesTwoSecondsAfterTheRelease)
{
    engine::GameObject& element = Element("element", {200, 200});
    Setup<HintDisplayMouseDownWithDelayClose>(element);
    Events().PointerDown(Centre(element));
    Seconds(0.2f);
    Events().PointerUp(Centre(element));
    // Long enough for a hold to have opened the hint, so the release must have cancelled the
    // pending show.
    Seconds(0.5f);
    EXPECT_FALSE(Builder->HasHint()) << "a short press shows nothing";

    // 0.5 + 2.0 = 2.5 s have now passed since the short press ended, more than the two-second
    // close time, so nothing left from it can reach into the next press.
    Seconds(2.0f);
    Events().PointerDown(Centre(element));
    Seconds(0.5f);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    Events().PointerUp(Centre(element));
    Seconds(1.9f);
    EXPECT_FALSE(shown->IsClosing);
    // 1.9 + 0.2 = 2.1 s after the release, just past the two seconds.
    Seconds(0.2f);
    EXPECT_TRUE(shown->IsClosing);
}

// The delay lies between the 0.5 s that opens nothing and the 0.8 s that does. Once the hint is
// open, the release closes it at once, with no waiting time as in the delayed-close display.
TEST_F(HintDisplaysTest, AContinuousPressOpensOnlyAfterItsDelay)
{
    engine::GameObject& element = Element("element", {200, 200});
    Setup<HintDisplayContinuousMouseDown>(element);
    Events().PointerDown(Centre(element));
    Seconds(0.5f);
    Events().PointerUp(Centre(element));
    Seconds(0.5f);
    EXPECT_FALSE(Builder->HasHint());

    Events().PointerDown(Centre(element));
    Seconds(0.8f);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    Events().PointerUp(Centre(element));
    EXPECT_TRUE(shown->IsClosing);
}

TEST_F(HintDisplaysTest, ADelayedCloseHintAlsoClosesWhenItsElementMoves)
{
    engine::GameObject& element = Element("element", {200, 200});
    Setup<HintDisplayMouseDownWithDelayOrMovingClose>(element);
    Events().PointerDown(Centre(element));
    Seconds(0.5f);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    auto& rect = engine::RectTransform::Ensure(element);
    // The pointer is still down, so the two seconds that start at the release are not running, and
    // the move of 0.6 is the sole reason to close.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{0, 0.6f});
    Frame();
    EXPECT_TRUE(shown->IsClosing);
}

TEST_F(HintDisplaysTest, ADelayHideClickHintClosesAfterItsShownTimeOrAtOnceWhenDisabled)
{
    engine::GameObject& element = Element("element", {200, 200});
    auto& display = Setup<HintDisplayClickWithDelayHide>(element);
    Click(element);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    // The default times add up to 3.75 s: the hint is open at 3.6 s and closing at 3.6 + 0.2 = 3.8
    // s.
    Seconds(3.6f);
    EXPECT_FALSE(shown->IsClosing) << "0.5 + 3 + 0.25 s with the default times";
    Seconds(0.2f);
    EXPECT_TRUE(shown->IsClosing);
    EXPECT_FALSE(display.ShowHint.Value());

    Seconds(0.5f);
    Click(element);
    engine::Handle<HintBase> again = Builder->CurrentHint();
    ASSERT_TRUE(again);
    element.SetActive(false);
    EXPECT_TRUE(again->IsClosing);
    Seconds(0.3f);
    EXPECT_FALSE(again) << "a disabled element closes its hint at once";
}

TEST_F(HintDisplaysTest, AButtonClickKeepsTheHintFourSecondsFromTheLastClickOnRealTime)
{
    engine::GameObject& element = Element("element", {200, 200});
    element.AddComponent<BasicButton>();
    auto& label = uitest::MakeBox("label", element, {40, 20}, {60, 20});
    // The display sits on the child label while the button and the taps are on its parent, so it
    // has to find the button further up.
    Setup<HintDisplayBasicButtonClick>(label);
    // The button's squash before its click runs on game time, the hint's timer does not.
    engine::Time::SetTimeScale(0.5f);
    Tap(element);
    Seconds(0.6f);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown) << "the button above the element counts";
    Seconds(2.4f);
    Tap(element);
    // The second tap comes 3.0 s after the first, so at 3.0 + 3.8 = 6.8 s a timer left from the
    // first click would have run out long ago.
    Seconds(3.8f);
    EXPECT_FALSE(shown->IsClosing) << "the second click restarts the full four seconds";
    // Now 3.8 + 0.9 = 4.7 s after the second tap: up to 0.6 s for the squash and then four
    // seconds. On game time at half speed those four seconds would take eight, and the hint would
    // still be open.
    Seconds(0.9f);
    EXPECT_TRUE(shown->IsClosing);
}

TEST_F(HintDisplaysTest, APointerOverTheElementShowsItsHintUntilItLeaves)
{
    engine::GameObject& element = Element("element", {200, 200});
    Setup<HintDisplayMouseEnter>(element);
    Events().PointerMove(Centre(element));
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    Events().PointerMove({700, 550});
    EXPECT_TRUE(shown->IsClosing);
}

TEST_F(HintDisplaysTest, AMovingCloseHintClosesOnceItsElementMovesHalfAUnit)
{
    ExpectClosesOnceMoved<HintDisplayClickWithMovingClose>();
    ExpectClosesOnceMoved<HintDisplayBasicButtonClickMovingClose>();
}

TEST_F(HintDisplaysTest, DisablingTheElementClosesItsHintAndLetsItOpenAgain)
{
    engine::GameObject& element = Element("element", {200, 200});
    auto& display = Setup<HintDisplayClick>(element);
    Click(element);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    // Disabling must also reset ShowHint. If it stayed true, the display would still count its
    // hint as shown when the element comes back.
    element.SetActive(false);
    EXPECT_TRUE(shown->IsClosing);
    EXPECT_FALSE(display.ShowHint.Value());
    element.SetActive(true);
    Click(element);
    EXPECT_TRUE(Builder->HasHint());
    // HasHint alone does not tell which hint is current, so this makes sure that the click made a
    // new one.
    EXPECT_NE(Builder->CurrentHint(), shown.Get());
}

} // namespace

namespace {

TEST_F(HintDisplaysTest, AHoldOnAButtonShowsTheHintAndItsReleaseClicksTheButtonOnce)
{
    engine::GameObject& element = Element("button", {100, 100});
    auto& button = element.AddComponent<BasicButton>();
    // Without the squash animation the click runs inside the release, so the count can be read
    // with no frame in between.
    button.NeedAnimateOnClick = false;
    int clicks = 0;
    auto counting = button.onClick().Subscribe([&clicks](const engine::Unit&) { ++clicks; });
    HintBuilder::SetupHintShower<HintDisplayMouseDownBasicButtonClickAfter, TextHint>(
        "TextHint", element, [](TextHint& hint) { hint.SetData("Wheat"); });

    engine::Vector2 centre = engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element));
    Events().PointerDown(centre);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    EXPECT_EQ(clicks, 0);
    Events().PointerUp(centre);
    EXPECT_EQ(clicks, 1) << "the release clicks the button once";
    EXPECT_TRUE(!shown || shown->IsClosing);
    // The button outlives this function while the handler refers to the local clicks, so the
    // subscription ends here.
    counting.Dispose();
}

} // namespace
