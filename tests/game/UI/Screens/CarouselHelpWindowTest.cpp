// The paged help: one panel and dot per page, paging within its ends, a
// single page without controls, and a character picture of a given size.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/ControlElements/TutorCarouselAuto.h"
#include "UI/ControlElements/TutorPanel.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/StandInLabel.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the paged help window with one or two pages and checks its carousel, its controls and the
// picture beside the pages. The carousel's Current value is the page index from 0, and panels,
// dots and arrows are all expected to follow it. Tests turn pages either through PageUp and
// PageDown or through the arrow buttons' click streams. The last tests open the window through
// OfSize and measure the picture's rectangle, first alone and then against the panel and the page
// body.
class CarouselHelpWindowTest : public test::RewardWindowFixture {
protected:
    using Pages = std::vector<CarouselHelpWindow::Page>;
    static constexpr const char* PERSON = "img/dialog_perses/master_portrait_2_neutral";
};

TEST_F(CarouselHelpWindowTest, EveryPageGetsAPanelAndADotAndPagingStopsAtTheEnds)
{
    CarouselHelpWindow* window = CarouselHelpWindow::Of(Windows, PERSON,
        Pages{{"img/story_offers/meta4/Tutorial_1", "meta4_help_1"}, {"img/story_offers/meta4/Tutorial_2", "meta4_help_2"}});
    ASSERT_NE(window, nullptr);
    TutorCarouselAuto& carousel = *window->carousel;
    ASSERT_EQ(carousel.Panels().size(), 2u);
    ASSERT_EQ(carousel.toggles.size(), 2u);
    EXPECT_EQ(carousel.Panels()[1]->GetComponent<TutorPanel>()->label->GetText(), Utils::Localize("meta4_help_2"));
    // Each step continues from the one before: back from page 0 stays at 0, forward goes to 1,
    // forward again stays at 1, and back returns to 0. Reordering the rows changes what they test.
    const struct {
        int Step;
        int Page;
    } steps[] = {{-1, 0}, {1, 1}, {1, 1}, {-1, 0}};
    for (const auto& s : steps) {
        s.Step < 0 ? carousel.PageDown() : carousel.PageUp();
        EXPECT_EQ(carousel.Current.Value(), s.Page);
        EXPECT_TRUE(carousel.Panels()[s.Page]->ActiveSelf());
        // With exactly two pages, 1 - Page is the index of the other one, which must be hidden; a
        // third page would need a loop here.
        EXPECT_FALSE(carousel.Panels()[1 - s.Page]->ActiveSelf());
        EXPECT_TRUE(carousel.toggles[s.Page]->IsOn());
    }
    EXPECT_TRUE(window->controls->ActiveSelf());
}

// Without art a page's picture shows the picture sign, never words that would
// read as the page's name; the helper beside the pages keeps a name.
TEST_F(CarouselHelpWindowTest, APagesPictureWithoutArtShowsThePictureSign)
{
    CarouselHelpWindow* window = CarouselHelpWindow::Of(Windows, PERSON,
        Pages{{"img/story_offers/meta4/Tutorial_1", "meta4_help_1"}, {"img/story_offers/meta4/Tutorial_2", "meta4_help_2"}});
    ASSERT_NE(window, nullptr);
    Frames(5);
    const auto labelOf = [](const engine::Image* image) {
        const auto standIn = image != nullptr && image->GetSprite()
            ? engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath)
            : std::nullopt;
        return standIn ? standIn->Label : std::string("(no stand-in)");
    };
    // The size is asserted first because the loop below would pass without checking anything if
    // there were no panels.
    ASSERT_EQ(window->carousel->Panels().size(), 2u);
    for (const auto& panel : window->carousel->Panels()) {
        EXPECT_EQ(labelOf(panel->GetComponent<TutorPanel>()->image.Get()), StandInLabel::ILLUSTRATION);
    }
    EXPECT_NE(labelOf(window->person.Get()), StandInLabel::ILLUSTRATION);
}

// The arrows turn the pages; the one that leads past an end reads and acts as off.
TEST_F(CarouselHelpWindowTest, TheArrowsTurnThePagesAndTheOnePastAnEndIsInert)
{
    CarouselHelpWindow* window = CarouselHelpWindow::Of(Windows, PERSON, Pages{{"img/a", "a"}, {"img/b", "b"}});
    ASSERT_NE(window, nullptr);
    TutorCarouselAuto& carousel = *window->carousel;
    // Both arrows are asserted before use, as the checks below dereference them.
    ASSERT_TRUE(carousel.btnPrev && carousel.btnNext);
    EXPECT_FALSE(carousel.btnPrev->IsInteractable()) << "no page before the first";
    EXPECT_TRUE(carousel.btnNext->IsInteractable());
    carousel.btnNext->OnClick().OnNext(engine::Unit{});
    EXPECT_EQ(carousel.Current.Value(), 1);
    // Both arrows change on one turn: leaving page 0 enables the previous arrow, and reaching page
    // 1, the last, disables the next one.
    EXPECT_TRUE(carousel.btnPrev->IsInteractable());
    EXPECT_FALSE(carousel.btnNext->IsInteractable()) << "no page after the last";
    carousel.btnPrev->OnClick().OnNext(engine::Unit{});
    EXPECT_EQ(carousel.Current.Value(), 0);
}

TEST_F(CarouselHelpWindowTest, ASinglePageWithHiddenControlsShowsNoDotsOrArrowsAndPadsTheBottom)
{
    CarouselHelpWindow* window = CarouselHelpWindow::Of(Windows, PERSON, Pages{{"img/offers/moneybox/help", "moneybox_help"}});
    ASSERT_NE(window, nullptr);
    window->HideControls();
    // Looks at the whole parent chain, so the controls count as hidden whether they or a parent
    // were switched off.
    EXPECT_FALSE(window->controls->ActiveInHierarchy());
    // Hiding the controls also sets the layout's bottom padding to 80.
    EXPECT_FLOAT_EQ(window->vertLG->Padding().Bottom, 80);
    // A single page is first and last at once, so paging forward must leave it at 0 and its panel
    // showing.
    window->carousel->PageUp();
    EXPECT_EQ(window->carousel->Current.Value(), 0);
    EXPECT_TRUE(window->carousel->Panels()[0]->ActiveSelf());
}

TEST_F(CarouselHelpWindowTest, TheSizedHelpGivesThePictureItsSizeWhateverTheLayoutGave)
{
    CarouselHelpWindow* window = CarouselHelpWindow::OfSize(Windows, PERSON, Pages{{"img/a", "a"}}, 640, 730);
    ASSERT_NE(window, nullptr);
    // The size is read from the picture's own rectangle, so a layout pass that overrode the
    // requested 640 by 730 would show here.
    const engine::RectTransform& rect = engine::RectTransform::Ensure(window->person->GetGameObject());
    EXPECT_FLOAT_EQ(rect.Size().x, 640);
    EXPECT_FLOAT_EQ(rect.Size().y, 730);
}

// The story offers' sized pictures, the largest that open it: the picture
// stays inside the window's panel and clear of the pages beside it.
TEST_F(CarouselHelpWindowTest, TheSizedPictureStaysInsideThePanelAndBesideThePages)
{
    struct Case {
        float Width;
        float Height;
    };
    for (const Case& size : {Case{640, 730}, Case{660, 770}}) {
        // Names the size in any failure inside the loop; to_string prints floats with six
        // decimals, so the first reads "640.000000x730.000000".
        SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height));
        CarouselHelpWindow* window = CarouselHelpWindow::OfSize(Windows, PERSON, Pages{{"img/a", "a"}}, size.Width, size.Height);
        ASSERT_NE(window, nullptr);
        engine::GameObject& root = window->GetGameObject();
        // Corner 0 is the lower left and corner 2 the upper right, so these two points are enough
        // to compare edges in world space.
        const auto person = engine::RectTransform::Ensure(window->person->GetGameObject()).WorldCorners();
        const auto panel = engine::RectTransform::Ensure(*WindowLayout::Node(root, "Panel")).WorldCorners();
        const auto body = engine::RectTransform::Ensure(*WindowLayout::Node(root, "vertLG")).WorldCorners();
        EXPECT_GE(person[0].x, panel[0].x);
        EXPECT_GE(person[0].y, panel[0].y);
        EXPECT_LE(person[2].y, panel[2].y);
        // The picture's right edge may touch the left edge of the pages but not pass it; with the
        // next check this keeps picture, pages and panel edge in order from left to right.
        EXPECT_LE(person[2].x, body[0].x);
        EXPECT_LE(body[2].x, panel[2].x);
        // Each size opens its own window, so this one is closed before the next is made.
        window->Close();
    }
}

} // namespace
