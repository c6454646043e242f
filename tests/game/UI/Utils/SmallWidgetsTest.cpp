// Small widgets on a stepped main loop: the mask bar's values, text and
// padding, its animated change and what becomes of an interrupted one, the
// timer title's ticks and end, and the text localiser, on its own and over a
// layout's keys.

#include "game/UI/WidgetFixture.h"

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/Utils/AnimationFromSkeleton.h"
#include "UI/Utils/MaskProgressBar.h"
#include "UI/Utils/SimpleUIDrag.h"
#include "UI/Utils/TextLocalizator.h"
#include "UI/Utils/TimerTitlePanel.h"

#include "engine/scene/AnimationState.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/TrackEntry.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds a bar builder and a change counter to the widget fixture. The counter is shared by every
// bar a test makes, so a test that counts changes should use one bar or reset the counter first.
class SmallWidgetsTest : public WidgetFixture {
protected:
    // A bar over a mask 200 units wide with a value text.
    MaskProgressBar& MakeBar(MaskProgressBar::Direction direction = MaskProgressBar::Direction::LeftToRight,
        bool showMax = true)
    {
        auto& node = uitest::MakeBox("Bar", *Canvas, {400, 300}, {200, 20});
        auto& mask = node.AddComponent<engine::RectMask2D>();
        auto& text = uitest::MakeBox("Value", node, {100, 10}, {100, 20}).AddComponent<engine::Text>();
        auto& bar = node.AddComponent<MaskProgressBar>();
        // The 200-unit width of the node is what the padding numbers in the tests are worked out
        // from.
        bar.Setup(&mask, &text, direction, showMax);
        // Attached after Setup, so nothing that Setup does can reach the counter. The callback
        // captures the fixture, which has to be alive whenever the bar changes.
        bar.OnValueChanged = [this] { ++Changes; };
        return bar;
    }
    // Reads the padding back from the mask itself, so the tests see what the bar has really
    // applied. A larger padding on a side hides more of the bar there.
    static const engine::RectOffset& Padding(const MaskProgressBar& bar)
    {
        return bar.GetComponent<engine::RectMask2D>()->Padding();
    }

    // Counts OnValueChanged calls. Tests set it to 0 again when their preparation already changed
    // the value.
    int Changes = 0;
};

TEST_F(SmallWidgetsTest, WholeNumberValuesAreClampedAndRoundedHalvesToEven)
{
    MaskProgressBar& bar = MakeBar();
    bar.SetWholeNumbers(true);
    bar.SetMaxValue(10);
    struct Case {
        float Written;
        float Stored;
        const char* Text;
    };
    // A half goes to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4; 12 and -3 are cut
    // to the ends of 0 to 10. Each stored value differs from the one before it (0, 2, 4, 10, 0),
    // which is why four writes give exactly four changes. Keep that in mind when adding a case.
    for (const Case c : {Case{2.5f, 2, "2/10"}, Case{3.5f, 4, "4/10"}, Case{12, 10, "10/10"}, Case{-3, 0, "0/10"}}) {
        bar.SetValue(c.Written);
        EXPECT_EQ(bar.Value(), c.Stored) << c.Written;
        EXPECT_EQ(bar.Text(), std::optional<std::string>(c.Text)) << c.Written;
    }
    EXPECT_EQ(Changes, 4);
    // The comparison is made on the rounded value: 0.2 becomes 0, the bar already holds 0 from the
    // -3 case, and no event is raised.
    bar.SetValue(0.2f);
    EXPECT_EQ(Changes, 4) << "0.2 rounds to the value already held";
}

TEST_F(SmallWidgetsTest, TheMaskHidesTheEmptyPartFromEitherSide)
{
    MaskProgressBar& leftToRight = MakeBar();
    leftToRight.SetMaxValue(4);
    leftToRight.SetValue(1);
    // One quarter of 200 units is 50, so the remaining 150 are padded away on the right.
    EXPECT_EQ(Padding(leftToRight), (engine::RectOffset{0, 150, 0, 0}));
    EXPECT_EQ(leftToRight.Text(), std::optional<std::string>("1/4"));

    MaskProgressBar& rightToLeft = MakeBar(MaskProgressBar::Direction::RightToLeft, false);
    rightToLeft.SetMaxValue(4);
    rightToLeft.SetValue(3);
    // Three quarters is 150 units, and filling from the right leaves the other 50 to be padded on
    // the left. With showMax off the text is the value alone.
    EXPECT_EQ(Padding(rightToLeft), (engine::RectOffset{50, 0, 0, 0}));
    EXPECT_EQ(rightToLeft.Text(), std::optional<std::string>("3"));
}

TEST_F(SmallWidgetsTest, AMaximumOfZeroShowsAnEmptyBarInsteadOfDividingByZero)
{
    MaskProgressBar& bar = MakeBar();
    // The range becomes 0 to 0, so the 5 written next is clamped to 0. The fill ratio would then
    // be 0 / 0, and the bar has to answer it with the full 200 units hidden.
    bar.SetMaxValue(0);
    bar.SetValue(5);
    EXPECT_EQ(bar.Value(), 0.0f);
    EXPECT_EQ(Padding(bar), (engine::RectOffset{0, 200, 0, 0}));
    EXPECT_EQ(bar.Text(), std::optional<std::string>("0/0"));
}

TEST_F(SmallWidgetsTest, AnAnimatedChangeTweensToTheClampedValueAndResolves)
{
    MaskProgressBar& bar = MakeBar();
    bar.SetMaxValue(10);
    bool done = false;
    bar.AnimateValue(25, 0.5f, true).Done([&done] { done = true; });
    // Halfway through the 0.5 seconds the value must lie strictly between the ends; the second
    // wait brings the total to 0.65 seconds, past the end of the tween.
    Seconds(0.25f);
    EXPECT_GT(bar.Value(), 0.0f);
    EXPECT_LT(bar.Value(), 10.0f);
    EXPECT_FALSE(done);
    Seconds(0.4f);
    EXPECT_TRUE(done);
    EXPECT_EQ(bar.Value(), 10.0f) << "the target is clamped to the maximum";
    EXPECT_EQ(Padding(bar).Right, 0.0f);
    // The event is raised once for the whole animation and not for each step of the tween.
    EXPECT_EQ(Changes, 1);
}

TEST_F(SmallWidgetsTest, AnAnimationToTheCurrentValueResolvesAtOnceUnlessTheCheckIsOff)
{
    MaskProgressBar& bar = MakeBar();
    bar.SetMaxValue(10);
    bar.SetValue(4);
    Changes = 0;
    // The value is already 4, so the promise comes back resolved without a frame being stepped,
    // and no change is reported.
    EXPECT_TRUE(bar.AnimateValue(4, 0.5f, true).IsResolved());
    EXPECT_EQ(Changes, 0);

    // The last argument turns that shortcut off: the animation takes its full time and reports one
    // change at its end, though the value is 4 before and after.
    engine::Promise<void> forced = bar.AnimateValue(4, 0.5f, true, false);
    EXPECT_TRUE(forced.IsPending());
    Seconds(0.6f);
    EXPECT_TRUE(forced.IsResolved());
    EXPECT_EQ(Changes, 1);
}

TEST_F(SmallWidgetsTest, AnInterruptedAnimationSettlesAndTheNewerOneWins)
{
    MaskProgressBar& bar = MakeBar();
    bar.SetMaxValue(10);
    engine::Promise<void> first = bar.AnimateValue(10, 1.0f);
    Seconds(0.2f);
    // Starting a new animation settles the promise of the running one immediately, so code waiting
    // on the first is not left hanging.
    engine::Promise<void> second = bar.AnimateValue(2, 0.5f);
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsPending());
    // Long enough for the first animation to have reached its end as well. Had its tween kept
    // running, it would have written 10 over the 2.
    Seconds(1.5f);
    EXPECT_TRUE(second.IsResolved());
    EXPECT_NEAR(bar.Value(), 2.0f, 1e-5f);

    // Kept in a local so that the promise can still be asked after the bar is destroyed. Only its
    // being settled is checked, not which way.
    engine::Promise<void> orphan = bar.AnimateValue(9, 1.0f);
    engine::Object::DestroyImmediate(&bar.GetGameObject());
    EXPECT_FALSE(orphan.IsPending()) << "a bar that goes settles its running animation";
}

TEST_F(SmallWidgetsTest, TheTimerTicksAtItsIntervalUntilItsEndAndStopsWithItsObject)
{
    auto& node = uitest::MakeBox("Timer", *Canvas, {400, 300}, {200, 40});
    auto& title = uitest::MakeBox("Title", node, {100, 30}, {200, 20}).AddComponent<engine::Text>();
    auto& timer = uitest::MakeBox("Time", node, {100, 10}, {200, 20}).AddComponent<engine::Text>();
    auto& panel = node.AddComponent<TimerTitlePanel>();
    panel.Setup(&title, &timer);
    int ticks = 0;
    int ended = 0;
    panel.OnTimerEvent.Add([&ticks] { ++ticks; });

    // The end condition holds from the start. Three seconds pass, yet there is one tick and one
    // end call: the panel shows its text, finishes and does not tick again.
    panel.Init("Done", [] { return std::string("00:00"); }, [] { return true; }, [&ended] { ++ended; });
    Seconds(3.0f);
    EXPECT_EQ(title.GetText(), "Done");
    EXPECT_EQ(timer.GetText(), "00:00");
    EXPECT_EQ(ticks, 1) << "an end already reached ticks once";
    EXPECT_EQ(ended, 1);

    ticks = 0;
    int left = 3;
    // The text function counts down each time it is read, so every reading leaves a trace. Init
    // reads 3 at once and the half-second ticks read 2, 1 and 0. The last reading leaves -1, which
    // meets the end condition. That makes four ticks, the one at Init included, and ended goes
    // from 1 to 2.
    panel.Init("Bakery", [&left] { return std::to_string(left--); }, [&left] { return left < 0; },
        [&ended] { ++ended; }, 0.5f);
    EXPECT_EQ(timer.GetText(), "3");
    // Slightly more than one interval, so that exactly one further tick has happened.
    Seconds(0.52f);
    EXPECT_EQ(timer.GetText(), "2");
    Seconds(2.0f);
    EXPECT_EQ(timer.GetText(), "0");
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(ended, 2);

    left = 100;
    panel.Init("Again", [&left] { return std::to_string(left--); }, [] { return false; });
    // Init has read the text once, taking 100 to 99. The labels go with the node, so a tick after
    // this point would write to destroyed objects; an unchanged count shows that none came.
    engine::Object::DestroyImmediate(&node);
    Seconds(2.0f);
    EXPECT_EQ(left, 99) << "the timer ends with its object";
}

TEST_F(SmallWidgetsTest, TheLocaliserReplacesAKeyByItsTextWhenItStarts)
{
    FakeLocalizationServices services;
    const GameLocalization::Texts texts{{"farm_title", "My farm"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    auto& node = uitest::MakeBox("Label", *Canvas, {400, 300}, {200, 40});
    auto& text = node.AddComponent<engine::Text>();
    // The key has to be in the label before the first frame, since the component looks the text up
    // when it starts.
    text.SetText("farm_title");
    node.AddComponent<TextLocalizator>();
    Frame();
    EXPECT_EQ(text.GetText(), "My farm");
    // The localisation is shared by the whole game and is built on the local services, so it is
    // dropped before the test returns.
    Game::Localization.reset();
}

// A layout's "@key" shows the key's text when the template is built, on a
// switched-off node too, and follows a language switch; words written by the
// code since, and plain words of the layout, stay as they are.
TEST_F(SmallWidgetsTest, ALayoutsKeysShowTheirTextsAndFollowALanguageSwitch)
{
    FakeLocalizationServices services;
    const GameLocalization::Texts english{{"hud_shop", "shop"}, {"hud_chat", "chat"}};
    const GameLocalization::Texts russian{{"hud_shop", "магазин"}, {"hud_chat", "чат"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&english);
    auto& root = uitest::MakeBox("HudContent", *Canvas, {400, 300}, {400, 300});
    // Adds one label under the root. All values must be in place before ApplyTo, which is what
    // turns the keys into texts.
    const auto textAt = [&root](const char* name, const char* value) -> engine::Text& {
        auto& text = uitest::MakeBox(name, root, {100, 100}, {100, 40}).AddComponent<engine::Text>();
        text.SetText(value);
        return text;
    };
    engine::Text& shop = textAt("shop", "@hud_shop");
    engine::Text& hidden = textAt("hidden", "@hud_chat");
    hidden.GetGameObject().SetActive(false);
    engine::Text& written = textAt("written", "@hud_chat");
    engine::Text& plain = textAt("plain", "x0");
    TextLocalizator::ApplyTo(root);
    EXPECT_EQ(shop.GetText(), "shop");
    EXPECT_EQ(hidden.GetText(), "chat");
    EXPECT_EQ(plain.GetText(), "x0");
    // Written between ApplyTo and the language switch: the label began as a key but no longer
    // shows that key's text, and the switch has to leave it alone.
    written.SetText("3 new");
    Frame();

    // The texts are loaded before the event is raised, because the labels look their keys up again
    // while it runs.
    Game::Localization->Load(&russian);
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(shop.GetText(), "магазин");
    EXPECT_EQ(hidden.GetText(), "чат");
    EXPECT_EQ(written.GetText(), "3 new") << "the code's words are the code's";
    EXPECT_EQ(plain.GetText(), "x0");
    engine::Object::DestroyImmediate(&root);
    // Raised once more with the labels gone: their handlers must have left the event along with
    // them. The localisation is reset only after this.
    GameLocalization::OnChangeLocaleEvent.Invoke();
    Game::Localization.reset();
}

TEST_F(SmallWidgetsTest, ADraggedElementGoesBackUnlessTheDropIsAccepted)
{
    auto& top = uitest::MakeBox("TopLayer", *Canvas, {400, 300}, {800, 600});
    auto& panel = uitest::MakeBox("panel", *Canvas, {200, 200}, {300, 300});
    auto& element = uitest::MakeImage("element", panel, {100, 100}, {60, 60});
    auto& drag = element.AddComponent<SimpleUIDrag>();
    int begun = 0;
    drag.DragBeginEvent = [&begun](engine::GameObject&) { ++begun; };
    const engine::Vector3 home = element.GetTransform().LocalPosition();
    const engine::Vector2 start = engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element));
    // Presses at the element's first centre and moves in two steps, but leaves the release to the
    // caller, so the lifted state can be checked in between. The stored start serves the second
    // drag too, because the first one ends with the element back home.
    const auto dragBy = [this, start](engine::Vector2 move) {
        Events().PointerDown(start);
        Events().PointerMove(start + move * 0.5f);
        Events().PointerMove(start + move);
        Frame();
    };

    dragBy({150, 40});
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(element.Parent(), &top) << "a dragged element is lifted above the rest of the UI";
    EXPECT_NEAR(engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element)).x, start.x + 150, 0.5f);
    // No DragEndEvent is set yet, which counts as a refused drop. The parent is restored on
    // release, while the position is checked after 0.4 seconds, once the way back is over.
    Events().PointerUp(start + engine::Vector2{150, 40});
    EXPECT_EQ(element.Parent(), &panel);
    Seconds(0.4f);
    EXPECT_EQ(element.GetTransform().LocalPosition(), home);

    // Returning true accepts the drop: the element stays under the top layer, at the place where
    // it was let go.
    drag.DragEndEvent = [](engine::GameObject&) { return true; };
    dragBy({150, 40});
    Events().PointerUp(start + engine::Vector2{150, 40});
    Seconds(0.4f);
    EXPECT_EQ(element.Parent(), &top);
    EXPECT_NEAR(engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element)).y, start.y + 40, 0.5f);
}

TEST_F(SmallWidgetsTest, TheSkeletonPlaysTheClipWhoseIndexIsSet)
{
    auto& mill = engine::GameObject::Create("mill");
    auto& skeleton = mill.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(animtest::MillData());
    auto& clips = mill.AddComponent<AnimationFromSkeleton>();
    clips.anim = &skeleton;
    clips.clipNum = 1;
    // Gives the name of the clip on track 0, or an empty string when the track has none, so a
    // failed expectation does not end in a null access.
    const auto playing = [&skeleton] {
        auto current = skeleton.GetAnimationState()->GetCurrent(0);
        return current ? current->AnimationName() : std::string();
    };
    Frame();
    EXPECT_EQ(playing(), "work");
    // The index is a plain field with no setter, so the change is noticed on the next frame.
    clips.clipNum = 2;
    Frame();
    EXPECT_EQ(playing(), "open");
    clips.clipNum = 3;
    Frame();
    EXPECT_EQ(playing(), "open") << "an index past the clips plays nothing new";
}

} // namespace
