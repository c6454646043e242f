// The hint builder through real pointer events: one current hint at a time,
// the fade of the one replaced, refused and missing shows, the hide action,
// the click display's close rules and a refill on a change of language.

#include "game/UI/Hints/HintFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <gtest/gtest.h>

namespace {

// Puts hints up either by a click on an element prepared with SetupOnClick or by a direct ShowHint
// call, steps the clock with Seconds or Frames, and reads the outcome from the builder and the
// hint. A shown hint is mostly held in an engine::Handle, which turns false once the hint is
// destroyed, so "closing" (IsClosing set, object alive) and "gone" (handle empty) are separate
// checks. A check that follows a call with no step in between also demands that the change happens
// inside that call.
class HintBuilderTest : public HintFixture {};

// A hint class that no resource of the list is.
class UnlistedHint : public TextHint {};

TEST_F(HintBuilderTest, AClickOpensAHintThatFadesInAndASecondElementReplacesIt)
{
    engine::GameObject& first = Element("first", {100, 100});
    engine::GameObject& second = Element("second", {600, 100});
    int firstHidden = 0;
    // The last argument runs when the hint is hidden. Its count is read right after the second
    // click, so it has to run as the replacement starts, not when the fade ends.
    HintBuilder::SetupOnClick<TextHint>(first, [](TextHint& hint) { hint.SetData("Wheat"); },
        [&firstHidden] { ++firstHidden; });
    HintBuilder::SetupOnClick<TextHint>(second, [](TextHint& hint) { hint.SetData("Corn"); });

    Click(first);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    EXPECT_EQ(dynamic_cast<TextHint&>(*shown).text->GetText(), "Wheat");
    EXPECT_EQ(Alpha(*shown), 0.0f);
    Seconds(0.08f);
    EXPECT_EQ(Alpha(*shown), 0.0f) << "the layout settles for 0.1 s first";
    // 0.08 + 0.3 = 0.38 s since the click, enough for the 0.1 s of settling and the whole fade-in.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(*shown), 1.0f);

    Click(second);
    engine::Handle<HintBase> replacing = Builder->CurrentHint();
    ASSERT_TRUE(replacing);
    EXPECT_NE(replacing.Get(), shown.Get());
    EXPECT_TRUE(shown->IsClosing);
    EXPECT_EQ(firstHidden, 1);
    // A hide delay, about three seconds for a hint that uses it, would keep the old hint alive
    // well past these 0.3 s.
    Seconds(0.3f);
    EXPECT_FALSE(shown) << "the replaced hint fades over its hide time, without the hide delay";
    EXPECT_TRUE(replacing);
    EXPECT_FALSE(first.GetComponent<HintDisplayClick>()->ShowHint.Value());
    EXPECT_TRUE(second.GetComponent<HintDisplayClick>()->ShowHint.Value());
}

TEST_F(HintBuilderTest, AClickHintClosesOnAPressOutsideItButNotOnItself)
{
    engine::GameObject& element = Element("element", {100, 100});
    HintBuilder::SetupOnClick<TextHint>(element, [](TextHint& hint) { hint.SetData("Eggs"); });
    Click(element);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    Frames(2);

    const engine::Vector2 onHint = engine::UiDriver::ScreenCentre(*shown->Rect());
    PressAndRelease(onHint, onHint);
    EXPECT_FALSE(shown->IsClosing) << "a press on the hint keeps it";

    // The element covers x 60 to 140 and y 80 to 120, so this point lies on bare canvas.
    PressAndRelease({700, 550}, {700, 550});
    EXPECT_TRUE(shown->IsClosing) << "a press that is not over the UI closes it";
    Seconds(0.4f);
    EXPECT_FALSE(Builder->HasHint());
}

TEST_F(HintBuilderTest, OpenOnlyIfNoCurrentHintReplacesOnlyTheIgnoredTypes)
{
    engine::GameObject& element = Element("element", {100, 100});
    HintBuilder::SetupOnClick<TextHint>(element, [](TextHint& hint) { hint.SetData("Milk"); });
    Click(element);
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);

    const auto fill = std::function<void(ItemCountHint&)>([](ItemCountHint& hint) { hint.SetData({"Prize", {}}); });
    EXPECT_EQ(Builder->ShowHint<ItemCountHint>("ItemCountHint", fill, nullptr, nullptr, true), nullptr);
    EXPECT_EQ(Builder->CurrentHint(), shown.Get());
    EXPECT_FALSE(shown->IsClosing);

    // The open hint is a TextHint, which this list does not name, so it blocks the new one just as
    // it does with no list.
    const HintBuilder::TypeList otherType{typeid(ItemCountHint)};
    EXPECT_EQ(Builder->ShowHint<ItemCountHint>("ItemCountHint", fill, nullptr, nullptr, true, &otherType), nullptr);

    const HintBuilder::TypeList textType{typeid(TextHint)};
    // With the open hint's own type in the list it no longer blocks the show, which then closes it
    // like any other replaced hint.
    ItemCountHint* replacing = Builder->ShowHint<ItemCountHint>("ItemCountHint", fill, nullptr, nullptr, true, &textType);
    ASSERT_NE(replacing, nullptr);
    EXPECT_EQ(Builder->CurrentHint(), replacing);
    EXPECT_TRUE(shown->IsClosing);
}

TEST_F(HintBuilderTest, AClassMissingFromTheListIsLoggedAndLaterShowsStillWork)
{
    LogRecord log;
    engine::GameObject& missing = Element("missing", {100, 100});
    engine::GameObject& present = Element("present", {600, 100});
    // UnlistedHint derives from TextHint, whose resource is in the list, yet that resource must
    // not stand in for it.
    HintBuilder::SetupOnClick<UnlistedHint>(missing, [](UnlistedHint&) {});
    HintBuilder::SetupOnClick<TextHint>(present, [](TextHint& hint) { hint.SetData("Hay"); });

    Click(missing);
    EXPECT_FALSE(Builder->HasHint());
    // Comparing the whole vector also rules out a second warning from the same click.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"Can't find hint of type UnlistedHint in hint list"});
    Click(present);
    EXPECT_TRUE(Builder->HasHint());
}

TEST_F(HintBuilderTest, HidingAHintThatIsNotCurrentDoesNothing)
{
    int hidden = 0;
    const auto fill = std::function<void(TextHint&)>([](TextHint& hint) { hint.SetData("Old"); });
    TextHint* old = Builder->ShowHint<TextHint>("TextHint", fill, [&hidden] { ++hidden; }, nullptr);
    TextHint* current = Builder->ShowHint<TextHint>("TextHint", fill, nullptr, nullptr);
    ASSERT_NE(old, nullptr);
    // Replacing the old hint may already have run its callback. Counting from zero shows what
    // HideHint(old) does by itself. No time has passed since the replacement, so the old hint is
    // still fading when its pointer is used.
    hidden = 0;

    Builder->HideHint(old);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(Builder->CurrentHint(), current);
    EXPECT_FALSE(current->IsClosing);

    Builder->HideHint();
    // The second call meets a hint that is already closing and must leave it so.
    Builder->HideHint();
    EXPECT_TRUE(current->IsClosing);
}

TEST_F(HintBuilderTest, ADelayedHideKeepsTheHintVisibleForTheHideDelayUnlessInstant)
{
    const auto fill = std::function<void(TextHint&)>([](TextHint& hint) {
        hint.IsDelayHide = true;
        hint.SetData("Slow");
    });
    engine::Handle<HintBase> slow = Builder->ShowHint<TextHint>("TextHint", fill, nullptr, nullptr);
    Seconds(0.5f);
    // Close(false) honours IsDelayHide: the hint is still opaque 2.9 s later and gone by 2.9 + 0.4
    // = 3.3 s, which leaves room for the delay and the fade after it.
    slow->Close(false);
    Seconds(2.9f);
    ASSERT_TRUE(slow);
    EXPECT_FLOAT_EQ(Alpha(*slow), 1.0f);
    Seconds(0.4f);
    EXPECT_FALSE(slow);

    engine::Handle<HintBase> quick = Builder->ShowHint<TextHint>("TextHint", fill, nullptr, nullptr);
    Seconds(0.5f);
    // The same fill sets IsDelayHide here too, so it is the true argument that skips the delay.
    quick->Close(true);
    Seconds(0.3f);
    EXPECT_FALSE(quick);
}

TEST_F(HintBuilderTest, AChangeOfLanguageRefillsAHintWithoutPilingUpItsCounters)
{
    const auto fill = std::function<void(ItemCountHint&)>(
        [](ItemCountHint& hint) { hint.SetData({"Prize", {ItemCount(1, 3), ItemCount(2, 5)}}); });
    ItemCountHint* hint = Builder->ShowHint<ItemCountHint>("ItemCountHint", fill, nullptr, nullptr);
    ASSERT_NE(hint, nullptr);
    Seconds(0.5f);
    ASSERT_EQ(hint->Views().size(), 2u);
    EXPECT_FLOAT_EQ(Alpha(*hint), 1.0f);

    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(Alpha(*hint), 0.0f) << "the refill fades in again";
    // The counters of the first fill have to go before the new ones are added: two views, not 2 +
    // 2 = 4. The child count checks the objects themselves, and at once, as no frame has run since
    // the event.
    ASSERT_EQ(hint->Views().size(), 2u);
    EXPECT_EQ(hint->counters->ChildCount(), 2u);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(*hint), 1.0f);
}

TEST_F(HintBuilderTest, AHintClosingWhenTheLanguageChangesStillGoes)
{
    const auto fill = std::function<void(TextHint&)>([](TextHint& hint) { hint.SetData("Settings"); });
    engine::Handle<HintBase> hint = Builder->ShowHint<TextHint>("TextHint", fill, nullptr, nullptr);
    ASSERT_TRUE(hint);
    Seconds(0.5f);
    hint->Close(true);
    // The event arrives before the closing fade has had a frame. A refill that started a fade-in
    // here, as it does for an open hint, would bring the hint back.
    GameLocalization::OnChangeLocaleEvent.Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(hint) << "the switch neither brings it back nor keeps it";
}

TEST_F(HintBuilderTest, AHeaderHintShowsItsDescriptionOnlyWhenThereIsOne)
{
    HeaderTextHintData data("Bakery", "");
    // The fill keeps a reference to data, so data has to stay alive for as long as the hint can be
    // filled.
    const auto fill = std::function<void(HeaderTextHint&)>([&data](HeaderTextHint& hint) { hint.SetData(data); });
    HeaderTextHint* hint = Builder->ShowHint<HeaderTextHint>("HeaderTextHint", fill, nullptr, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->header->GetText(), "Bakery");
    EXPECT_FALSE(hint->description->GetGameObject().ActiveSelf());
    EXPECT_EQ(data.HintWindowMaxWidth, 450);

    hint->SetData(HeaderTextHintData("Bakery", "Bakes bread"));
    EXPECT_TRUE(hint->description->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->description->GetText(), "Bakes bread");

    hint->SetData(std::nullopt);
    // Half a second covers a full fade-in in the tests above, so a zero here means that none was
    // started, not that one is under way.
    Seconds(0.5f);
    EXPECT_EQ(Alpha(*hint), 0.0f) << "without data the hint stays invisible";
}

} // namespace

namespace {

class HintCoveringWindow : public AbstractWindow {};

TEST_F(HintBuilderTest, AWindowThatOpensOrClosesEndsTheCurrentHint)
{
    engine::GameObject& element = Element("element", {100, 100});
    HintBuilder::SetupOnClick<TextHint>(element, [](TextHint& hint) { hint.SetData("Wheat"); });

    Click(element);
    engine::Handle<HintBase> before = Builder->CurrentHint();
    ASSERT_TRUE(before);
    auto& window = engine::GameObject::Create("window", Canvas).AddComponent<HintCoveringWindow>();
    Seconds(0.05f);
    EXPECT_TRUE(!before || before->IsClosing) << "ended as the window starts";

    // The window is still open: a hint shown now lives on until the window closes, as it is the
    // opening and the closing that end a hint.
    Click(element);
    engine::Handle<HintBase> during = Builder->CurrentHint();
    ASSERT_TRUE(during);
    EXPECT_FALSE(during->IsClosing);
    window.Close();
    EXPECT_TRUE(during->IsClosing) << "ended as the window closes";
}

} // namespace
