/*
 * Drives held buttons, timed button fills and page dots through simulated taps, frames and a
 * settable server clock. The shared fixture supplies the clock, and a derived one builds a row of
 * dots with a next button. Tests set a widget's fields first, then start it, let time pass and
 * read its value, page or clicks. The clock has to be set before a fill is started, because the
 * fill's starting point is worked out from it.
 */
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/FillButtonSlider.h"
#include "UI/ControlElements/LongPressButton.h"
#include "UI/ControlElements/TabPagesSelector.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/ControlElements/ToggleSpriteSwapHide.h"

#include "game/UI/WidgetFixture.h"

#include "Core/GameTime.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class PagingControlsTest : public WidgetFixture {
protected:
    // The clock is installed through static calls and would outlast the test that set it, so every
    // test ends by resetting it.
    ~PagingControlsTest() override { GameTime::Reset(); }

    // The server's clock, in whole seconds.
    void ServerNow(std::int64_t seconds)
    {
        // The lambda holds its own copy of the number, so the device clock stands still at that
        // second until the next call.
        GameTime::SetDeviceClock([seconds] { return seconds; });
        GameTime::SetDirty();
    }
};

TEST_F(PagingControlsTest, AHeldButtonRepeatsFasterAndClicksOnceMoreOnRelease)
{
    struct Case {
        float Hold;
        std::vector<int> RepeatsAtMs;
    };
    // The first repeat comes after 760 ms and the next ones 240 ms apart: a hold of 1.3 s reaches
    // 760, 1000 and 1240, while 0.7 s ends before the first.
    const std::vector<Case> cases{{0.7f, {}}, {1.1f, {760, 1000}}, {1.3f, {760, 1000, 1240}}};
    for (const Case& c : cases) {
        engine::GameObject& object = uitest::MakeImage("hold", *Canvas, {200, 200}, {100, 40});
        auto& button = object.AddComponent<engine::Button>();
        object.AddComponent<LongPressButton>();
        std::vector<int> at;
        const double start = engine::Time::Now();
        // The handler stamps each click in whole milliseconds since just before the press. The
        // subscription has to stay in scope while the button is held.
        engine::Disposable watch = button.OnClick().Subscribe(
            [&](const engine::Unit&) { at.push_back(static_cast<int>(std::lround((engine::Time::Now() - start) * 1000))); });
        Tap(object, c.Hold);
        Seconds(0.5f);
        // This has to stop the test on a mismatch, because the next line takes the end of the list
        // minus one, which is invalid for an empty list.
        ASSERT_EQ(at.size(), c.RepeatsAtMs.size() + 1) << "held " << c.Hold << " s: the repeats and the release's click";
        EXPECT_EQ(std::vector<int>(at.begin(), at.end() - 1), c.RepeatsAtMs) << "held " << c.Hold << " s";
        EXPECT_NEAR(at.back(), c.Hold * 1000, 40) << "the ordinary click comes on release";
        // The next case puts its button in the same place, so this one must be gone at once and
        // not take the tap.
        engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(PagingControlsTest, AClickHandlerCanInterruptTheRepeats)
{
    engine::GameObject& object = uitest::MakeImage("hold", *Canvas, {200, 200}, {100, 40});
    auto& button = object.AddComponent<engine::Button>();
    auto& press = object.AddComponent<LongPressButton>();
    int clicks = 0;
    int downs = 0;
    press.OnPressDown.Add([&] { ++downs; });
    engine::Disposable watch = button.OnClick().Subscribe([&](const engine::Unit&) {
        ++clicks;
        // The interrupt comes from inside the click that the repeat itself raised. Without it a 2
        // s hold would go on repeating after 760 ms.
        press.Interrupt();
    });
    Tap(object, 2.0f);
    EXPECT_EQ(clicks, 2) << "the first repeat stops the chain; the release still clicks";
    EXPECT_EQ(downs, 1);
}

TEST_F(PagingControlsTest, TheFillFollowsTheServerClock)
{
    engine::GameObject& object = uitest::MakeImage("fill", *Canvas, {200, 200}, {300, 60});
    auto& slider = object.AddComponent<FillButtonSlider>();
    slider.btn = &object.AddComponent<engine::Button>();
    engine::GameObject& mask = engine::GameObject::Create("mask", &object);
    uitest::Stretch(engine::RectTransform::Ensure(mask));
    slider.overlayMask = &engine::RectTransform::Ensure(mask);

    ServerNow(1000);
    // The timer began at 960 and lasts 60 s, so at 1000 it has run 40 of 60, two thirds. On the
    // 300-wide button that puts the mask's left edge at 200.
    slider.SetAnimationTimer(960, 60);
    EXPECT_NEAR(slider.ValueNormalized(), 2.0f / 3, 1e-5f);
    EXPECT_NEAR(slider.overlayMask->OffsetMin().x, 200, 1e-3f) << "the copy covers the last third";
    // The device clock still says 1000, yet the fill moves with the passing frames: 50 of 60 s is
    // 2/3 + 1/6.
    Seconds(10);
    EXPECT_NEAR(slider.ValueNormalized(), 2.0f / 3 + 1.0f / 6, 1e-2f);
    EXPECT_FALSE(slider.btn->Interactable());
    // 20.1 s in all overshoots the 20 s that were left, and the value must stop at exactly 1,
    // which is also what enables the button.
    Seconds(10.1f);
    EXPECT_EQ(slider.ValueNormalized(), 1);
    EXPECT_TRUE(slider.btn->Interactable());

    slider.SetValueNormalized(0.999f);
    EXPECT_FALSE(slider.btn->Interactable());
    // Started at 940 for 60 s, the timer is already over at 1000, so the fill is complete without
    // a frame passing.
    slider.SetAnimationTimer(940, 60);
    EXPECT_EQ(slider.ValueNormalized(), 1);
    EXPECT_TRUE(slider.btn->Interactable());
}

TEST_F(PagingControlsTest, TheTwoHalfFillCreepsUntilTheSecondHalfIsKnown)
{
    engine::GameObject& object = uitest::MakeImage("fill", *Canvas, {200, 200}, {300, 60});
    auto& slider = object.AddComponent<FillButtonSlider>();
    ServerNow(1000);
    engine::Promise<std::int64_t> returnTime;
    // The first half runs from 1000 to 1005 and fills up to 0.5. The second half needs a start
    // time that only the promise can give.
    slider.SetAnimationHalfWaitForPromise(1000, 1005, 5, returnTime);
    Seconds(5.1f);
    EXPECT_NEAR(slider.ValueNormalized(), 0.5f, 1e-3f);
    ServerNow(1005);
    // The promise is still pending, so the fill may only creep. With the remaining half spread
    // over a hundred times 5 s, these 5 s move it very little.
    Seconds(5);
    const float creep = slider.ValueNormalized();
    EXPECT_GT(creep, 0.5f);
    EXPECT_LT(creep, 0.6f) << "the creep would take a hundred half times";
    ServerNow(1010);
    // The second half now runs for 5 s from 1010. Halfway through, an in-cubic ease has covered
    // 0.5 cubed, or an eighth, of what is left, well below the linear half used as the bound.
    returnTime.Resolve(1010);
    Seconds(2.5f);
    EXPECT_LT(slider.ValueNormalized(), creep + (1 - creep) * 0.5f) << "an in-cubic ease after a slow wait";
    Seconds(2.6f);
    EXPECT_EQ(slider.ValueNormalized(), 1);

    // With the start known to be 1008 and the clock at 1010, 2 of the 5 s have passed: 0.5 + 0.5 x
    // 2/5 = 0.7.
    engine::Promise<std::int64_t> known = engine::Promise<std::int64_t>::Resolved(std::int64_t{1008});
    ServerNow(1010);
    slider.SetAnimationHalfWaitForPromise(1000, 1005, 5, known);
    EXPECT_NEAR(slider.ValueNormalized(), 0.7f, 1e-5f) << "settled at once: the second half from its own start";
}

class TabPagesTest : public PagingControlsTest {
protected:
    TabPagesSelector& MakeSelector(int dots)
    {
        // Built asleep, as a template is: the fields are set before it wakes.
        engine::GameObject& row = uitest::MakeBox("tabs", *Canvas, {400, 100}, {400, 40});
        row.SetActive(false);
        auto& selector = row.AddComponent<TabPagesSelector>();
        for (int i = 0; i < dots; ++i) {
            // Dots sit 40 apart from x = 20, so a tenth one would fall on the next button at 380.
            engine::GameObject& dot = uitest::MakeImage("dot" + std::to_string(i), row, {20.0f + 40 * i, 20}, {30, 30});
            selector.TabSelectors.emplace_back(&dot.AddComponent<engine::Toggle>());
        }
        engine::GameObject& next = uitest::MakeImage("next", row, {380, 20}, {30, 30});
        auto& button = next.AddComponent<BasicButton>();
        button.NeedAnimateOnClick = false;
        selector.ButtonNext = &button;
        row.SetActive(true);
        return selector;
    }
};

TEST_F(TabPagesTest, TheNextButtonWrapsToTheFirstPage)
{
    TabPagesSelector& selector = MakeSelector(5);
    Frame();
    // Four pages opened on index 3, the last one. The fifth dot has no page and is hidden.
    selector.Init(4, 3);
    EXPECT_EQ(selector.CurrentPage().Value(), 3);
    EXPECT_FALSE(selector.TabSelectors[4]->GetGameObject().ActiveSelf());
    // Page 3 is the last of four, so the step forward goes round to 0 and must also move the lit
    // toggle.
    Tap(selector.ButtonNext->GetGameObject());
    EXPECT_EQ(selector.CurrentPage().Value(), 0);
    EXPECT_TRUE(selector.TabSelectors[0]->IsOn());
    EXPECT_FALSE(selector.TabSelectors[3]->IsOn());
    Tap(selector.TabSelectors[2]->GetGameObject());
    EXPECT_EQ(selector.CurrentPage().Value(), 2);
    EXPECT_FALSE(selector.TabSelectors[0]->IsOn());
}

TEST_F(TabPagesTest, OnePageHidesTheSelectorAndMorePagesShowItAgain)
{
    TabPagesSelector& selector = MakeSelector(3);
    Frame();
    selector.Init(1, 0);
    EXPECT_FALSE(selector.GetGameObject().ActiveSelf());
    // The selector has switched its own object off by now, so Init must work while inactive and
    // switch it on again.
    selector.Init(3, 0);
    EXPECT_TRUE(selector.GetGameObject().ActiveSelf());
    EXPECT_TRUE(selector.TabSelectors[2]->GetGameObject().ActiveSelf());
}

TEST_F(TabPagesTest, DynamicDotsAreMadeOnePerPage)
{
    engine::GameObject& row = uitest::MakeBox("tabs", *Canvas, {400, 100}, {400, 40});
    auto& selector = row.AddComponent<TabPagesSelectorDynamic>();
    // The container and the dot template are both in place before Init, which makes the dots.
    selector._tabSelectorContainer = &engine::RectTransform::Ensure(uitest::MakeBox("dots", row, {200, 20}, {300, 30}));
    selector.tabSelectorPrefab = engine::Template("Dot", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).SetSizeDelta({20, 20});
        root.AddComponent<engine::Image>();
        auto& toggle = root.AddComponent<engine::Toggle>();
        auto& look = root.AddComponent<ToggleSpriteSwapHide>();
        look.dot = uitest::MakeImage("on", root, {10, 10}, {10, 10}).GetComponent<engine::Image>();
        look.toggle = &toggle;
    });
    selector.Init(3, 1);
    ASSERT_EQ(selector.TabSelectors.size(), 3u);
    EXPECT_EQ(selector.CurrentPage().Value(), 1);
    EXPECT_TRUE(selector.TabSelectors[1]->GetGameObject().Find("on")->ActiveSelf());
    EXPECT_FALSE(selector.TabSelectors[0]->GetGameObject().Find("on")->ActiveSelf());
    // A second Init with fewer pages must leave two dots, not add two to the earlier three. The
    // frame after it gives removed dots time to leave the container before the children are
    // counted.
    selector.Init(2, 0);
    Frame();
    EXPECT_EQ(selector._tabSelectorContainer->GetGameObject().ChildCount(), 2u);
    // The toggle is set from code here, not tapped, and the page and the other dot must follow
    // just the same.
    selector.TabSelectors[1]->SetIsOn(true);
    EXPECT_EQ(selector.CurrentPage().Value(), 1);
    EXPECT_FALSE(selector.TabSelectors[0]->IsOn());
}

} // namespace
