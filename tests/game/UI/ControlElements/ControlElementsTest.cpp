// The carousel's paging by buttons and swipes, its page count, the badge's
// count, alarm and first fade, and linked tab bars.

#include "game/UI/WidgetFixture.h"

#include "UI/ControlElements/CarouselControlls.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/NotificationCounter.h"
#include "UI/ControlElements/TabPanel.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the widgets through simulated swipes, taps and passing time on the fixture's canvas, then
// checks page index, button state, fades and active tabs. Widgets are assembled inside a
// template's builder and instantiated under the canvas, so that values set in the builder are
// there when the widget wakes. Several tests depend on that order, since a count set before
// creation has to survive it. The carousel and the tab bars are then changed both by input and by
// direct calls, and both ways must keep to the same limits.
class ControlElementsTest : public WidgetFixture {
protected:
    // A carousel of `pages` dots with next and previous buttons, made as a
    // resource is, so its fields are set before it wakes.
    CarouselControlls& MakeCarousel(int pages, std::optional<int> maxBeforeCreation = std::nullopt)
    {
        // The builder passes the component out through this local by reference; it is read only
        // after Instantiate has returned.
        CarouselControlls* made = nullptr;
        engine::Template("Carousel", [&made, pages, maxBeforeCreation](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& carousel = root.AddComponent<CarouselControlls>();
            carousel.maxValue = pages;
            for (int i = 0; i < pages; ++i) {
                carousel.toggles.emplace_back(&uitest::MakeBox("dot", root, {20.0f * i, 0}, {10, 10}).AddComponent<engine::Toggle>());
            }
            carousel.btnNext = &uitest::MakeButton("btnNext", root, {300, 0}, {40, 40});
            carousel.btnPrev = &uitest::MakeButton("btnPrev", root, {-300, 0}, {40, 40});
            // Runs inside the builder, so the limit is set before the carousel wakes and competes
            // with maxValue: four dots with a preset of 2 must end with a count of 2.
            if (maxBeforeCreation) {
                carousel.SetMax(*maxBeforeCreation);
            }
            made = &carousel;
        }).Instantiate(Canvas);
        return *made;
    }
    // The on state of the dots in page order, so one comparison shows both that the right dot is
    // lit and that the others are not.
    static std::vector<bool> Dots(const CarouselControlls& carousel)
    {
        std::vector<bool> dots;
        for (const auto& toggle : carousel.toggles) {
            dots.push_back(toggle->IsOn());
        }
        return dots;
    }
};

TEST_F(ControlElementsTest, SwipesAndButtonsPageWithinTheCount)
{
    CarouselControlls& carousel = MakeCarousel(3);
    carousel.Init();
    EXPECT_EQ(Dots(carousel), (std::vector<bool>{true, false, false}));

    // The finger goes from x 500 to 400, 100 to the left, which pages from 0 to 1.
    PressAndRelease({500, 300}, {400, 300});
    EXPECT_EQ(carousel.Current.Value(), 1) << "a swipe to the left shows the next page";
    // The way back drifts by 5 vertically; a mostly horizontal swipe still counts.
    PressAndRelease({400, 300}, {500, 305});
    EXPECT_EQ(carousel.Current.Value(), 0);
    // Only 10 units to the right. The page is already 0 here, so the check shows that it stays
    // there.
    PressAndRelease({400, 300}, {410, 300});
    EXPECT_EQ(carousel.Current.Value(), 0) << "a move within the threshold is no swipe";
    PressAndRelease({400, 300}, {400, 200});
    EXPECT_EQ(carousel.Current.Value(), 0) << "vertical swipes do not page";

    // Three taps from page 0 of three: 1, then 2, then no further.
    Tap(carousel.btnNext->GetGameObject());
    Tap(carousel.btnNext->GetGameObject());
    Tap(carousel.btnNext->GetGameObject());
    EXPECT_EQ(carousel.Current.Value(), 2) << "the last page stays the last";
    EXPECT_EQ(Dots(carousel), (std::vector<bool>{false, false, true}));
    // Goes back to the first page directly, so that the previous button has nowhere to lead.
    carousel.Current.SetValue(0);
    Tap(carousel.btnPrev->GetGameObject());
    EXPECT_EQ(carousel.Current.Value(), 0);

    // No check follows the last swipe: it only has to run through with the carousel already
    // destroyed, which a carousel still listening for input might not survive.
    engine::Object::DestroyImmediate(&carousel.GetGameObject());
    PressAndRelease({500, 300}, {400, 300});
}

// An arrow past the first or the last page is inert, so it cannot read as live.
TEST_F(ControlElementsTest, TheArrowsWorkOnlyTowardsAPageThatExists)
{
    // Page counts from 0, so page 2 of 3 is the last one. With a single page both arrows are off.
    struct Case {
        int Pages;
        int Page;
        bool Prev;
        bool Next;
    };
    for (const Case& c : {Case{3, 0, false, true}, Case{3, 1, true, true}, Case{3, 2, true, false}, Case{1, 0, false, false}}) {
        // The carousels of earlier cases stay on the canvas in the same place. The cases therefore
        // read each carousel's own state and send no input.
        CarouselControlls& carousel = MakeCarousel(c.Pages);
        carousel.Init();
        carousel.Current.SetValue(c.Page);
        EXPECT_EQ(carousel.btnPrev->IsInteractable(), c.Prev) << c.Page << " of " << c.Pages;
        EXPECT_EQ(carousel.btnNext->IsInteractable(), c.Next) << c.Page << " of " << c.Pages;
        // Compares two truth values, so it fails both when an inert arrow is not grey and when a
        // live one is.
        EXPECT_EQ(carousel.btnPrev->GetGameObject().GetComponent<engine::Image>()->Material() == engine::UiMaterial::Grey, !c.Prev)
            << "an inert arrow looks off";
    }
    // With one page the next arrow starts inert; raising the count to 2 has to refresh it without
    // a change of page.
    CarouselControlls& grown = MakeCarousel(1);
    grown.Init();
    grown.SetMax(2);
    EXPECT_TRUE(grown.btnNext->IsInteractable()) << "a page added after the start can be reached";
}

TEST_F(ControlElementsTest, SetMaxClampsTheCurrentPageAndASetMaxBeforeCreationWins)
{
    CarouselControlls& carousel = MakeCarousel(8);
    carousel.Current.SetValue(5);
    // A limit that still holds page 5 leaves it alone. The limit 3 below allows pages 0 to 2, so 5
    // is pulled down to 2.
    carousel.SetMax(8);
    EXPECT_EQ(carousel.Current.Value(), 5);
    carousel.SetMax(3);
    EXPECT_EQ(carousel.Current.Value(), 2);

    CarouselControlls& preset = MakeCarousel(4, 2);
    EXPECT_EQ(preset.MaxValue(), 2);
    // With no pages the last index would be 0 - 1 = -1; the current page must stay 0 instead.
    CarouselControlls& empty = MakeCarousel(0);
    empty.PageUp();
    EXPECT_EQ(empty.Current.Value(), 0);
}

TEST_F(ControlElementsTest, TheBadgeShowsACountOrAnAlarmAndFadesOutForNone)
{
    NotificationCounter* badge = nullptr;
    engine::Template("Badge", [&badge](engine::GameObject& root) {
        engine::RectTransform::Ensure(root);
        auto& counter = root.AddComponent<NotificationCounter>();
        counter.group = &root.AddComponent<engine::CanvasGroup>();
        counter._redBack = &engine::GameObject::Create("red", &root);
        counter._greenBack = &engine::GameObject::Create("green", &root);
        counter.text = &engine::GameObject::Create("text", &root).AddComponent<engine::Text>();
        counter.alarmText = &engine::GameObject::Create("alarm", &root).AddComponent<engine::Text>();
        // Set in the builder, before the badge is created under the canvas, so waking must not
        // reset the badge to its hidden state.
        counter.SetCount(3);
        badge = &counter;
    }).Instantiate(Canvas);
    // Read before any time passes: the badge has to be fully visible at once, not at the end of a
    // fade.
    EXPECT_EQ(badge->group->Alpha(), 1.0f) << "a count set before creation is not hidden by it";
    Seconds(0.3f);
    EXPECT_EQ(badge->text->GetText(), "3");
    EXPECT_TRUE(badge->_redBack->ActiveSelf());
    EXPECT_FALSE(badge->_greenBack->ActiveSelf());

    // The alarm replaces the count: "!" appears, the number is emptied and the green back takes
    // the place of the red one.
    badge->SetAlarm(true, true);
    Seconds(0.3f);
    EXPECT_EQ(badge->alarmText->GetText(), "!");
    EXPECT_EQ(badge->text->GetText(), "");
    EXPECT_TRUE(badge->_greenBack->ActiveSelf());
    EXPECT_FALSE(badge->_redBack->ActiveSelf());

    // A count of 0 ends the alarm as well, so its text is emptied and the group fades to 0 within
    // the wait.
    badge->SetCount(0);
    Seconds(0.3f);
    EXPECT_EQ(badge->group->Alpha(), 0.0f);
    EXPECT_EQ(badge->alarmText->GetText(), "");
}

TEST_F(ControlElementsTest, LinkedTabBarsShowTheSelectedTabAndShareTheCountInUse)
{
    // The shop's pair: a bar of clickable tabs without the selected one, and a
    // bar that shows only the selected tab's highlighted button.
    const auto makeBar = [this](const char* name, bool onlyChosen) {
        // Both bars have three buttons and clamp their index; onlyChosen decides whether a bar
        // shows just the selected button or all the others.
        TabPanel* made = nullptr;
        engine::Template(name, [&made, onlyChosen](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& bar = root.AddComponent<TabPanel>();
            bar.activateOnlyChosen = onlyChosen;
            bar.clampValues = true;
            for (int i = 0; i < 3; ++i) {
                auto& tab = uitest::MakeImage("tab", root, {100.0f + 100.0f * i, 0}, {80, 40});
                bar.buttons.emplace_back(&tab.AddComponent<ButtonTextIcon>());
            }
            made = &bar;
        }).Instantiate(Canvas);
        return made;
    };
    TabPanel& tabs = *makeBar("tabs", false);
    TabPanel& chosen = *makeBar("chosen", true);
    // Each bar lists the other, so a change passed along comes back to its sender and has to stop
    // there instead of going round forever.
    tabs.linkedPanels.emplace_back(&chosen);
    chosen.linkedPanels.emplace_back(&tabs);
    const auto shown = [](const TabPanel& bar) {
        std::vector<bool> active;
        for (const auto& button : bar.buttons) {
            active.push_back(button->GetGameObject().ActiveSelf());
        }
        return active;
    };
    // Tab 0 is selected at the start. The two masks are opposites, so each tab is visible in
    // exactly one bar.
    EXPECT_EQ(shown(tabs), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(shown(chosen), (std::vector<bool>{true, false, false}));

    // The tap lands on the first bar only; the second learns of index 2 through the link.
    Tap(tabs.buttons[2]->GetGameObject());
    Seconds(0.3f);
    EXPECT_EQ(chosen.LastIndex(), 2);
    EXPECT_EQ(shown(tabs), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(shown(chosen), (std::vector<bool>{false, false, true}));

    // Two tabs in use leaves buttons 0 and 1, while the selected index is still 2. The first bar
    // shows both, as neither is selected, and the second has nothing left to show.
    tabs.SetCurrentActivePanels(2);
    EXPECT_EQ(chosen.CurrentActivePanels(), 2) << "linked both ways, the count goes round once";
    EXPECT_EQ(shown(tabs), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(shown(chosen), (std::vector<bool>{false, false, false}));

    // The limit is the three buttons, not the two tabs in use, so 9 becomes 2 and not 1.
    tabs.Set(9);
    EXPECT_EQ(tabs.LastIndex(), 2) << "clamped into the buttons";
}

} // namespace
