// The treasury help opens at the page asked for, each page with the text and
// picture of its own number; the restorer help offers the way to the postman
// only where there is one.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/TutorCarousel.h"
#include "UI/Screens/Estate/EstateTreasuryHelpPage.h"
#include "UI/Screens/Estate/EstateTreasuryHelpWindow.h"
#include "UI/Screens/Estate/RestorerHelpWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/LogRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::test::LogRecorder;

// Opens the two help windows on the fixture's window stack and reads their state from the live
// scene. In the treasury help the carousel's Current value is the shared state: the active page
// and the lit dot must both follow it, whether it comes from the opening call or from the arrows.
// Pictures are checked through the warnings logged for them, and the arrows' place through world
// rectangles.
class EstateTreasuryHelpWindowTest : public test::RewardWindowFixture {};

TEST_F(EstateTreasuryHelpWindowTest, OpensAtTheAskedPageWithEveryPageNumberedFromOne)
{
    const struct {
        int Page;
    } cases[] = {{EstateTreasuryHelpWindow::PAGE_POSTMAN}, {EstateTreasuryHelpWindow::PAGE_TREASURY}};
    for (const auto& c : cases) {
        // A fresh recorder for each case keeps the warnings of the earlier opening out of the
        // count.
        LogRecorder log;
        EstateTreasuryHelpWindow* window = EstateTreasuryHelpWindow::Of(*Windows, c.Page);
        ASSERT_NE(window, nullptr);
        Frame();
        ASSERT_EQ(window->HelpPages().size(), 3u);
        ASSERT_NE(window->Carousel(), nullptr);
        EXPECT_EQ(window->Carousel()->Current.Value(), c.Page);
        for (std::size_t i = 0; i < window->HelpPages().size(); ++i) {
            const EstateTreasuryHelpPage& page = *window->HelpPages()[i];
            // Pages are indexed from 0 but their texts and pictures are numbered from 1, so page
            // index 0 uses tutor_1.
            const std::string number = std::to_string(i + 1);
            EXPECT_EQ(page._infoTextTextField->GetText(), Utils::Localize("estate_treasury_help_tutor_" + number));
            // Exactly one warning naming the path shows that this page asked for its own picture
            // once, hidden pages included.
            EXPECT_EQ(log.Count(engine::LogLevel::Warning, "img/estate2/treasury/help_window/tutor_" + number + "_pic"),
                1u) << "the picture of page " << number;
            EXPECT_EQ(page.GetGameObject().ActiveSelf(), static_cast<int>(i) == c.Page) << "page " << i;
            EXPECT_EQ(window->Carousel()->toggles[i]->IsOn(), static_cast<int>(i) == c.Page) << "dot " << i;
        }
        // The first window is closed and given a frame to go, so the second case starts from its
        // own opening page.
        window->Close();
        Frame();
    }
}

// The page arrows stand beside the butler's picture, not over its edge.
TEST_F(EstateTreasuryHelpWindowTest, TheArrowsStandClearOfTheButlersPicture)
{
    EstateTreasuryHelpWindow* window = EstateTreasuryHelpWindow::Of(*Windows, EstateTreasuryHelpWindow::PAGE_POSTMAN);
    ASSERT_NE(window, nullptr);
    Frame();
    engine::GameObject& root = window->GetGameObject();
    const engine::GameObject* butler = WindowLayout::Node(root, "_persImage");
    ASSERT_NE(butler, nullptr);
    const auto picture = butler->GetComponent<engine::RectTransform>()->WorldCorners();
    for (const char* name : {"btnPrev", "btnNext"}) {
        const engine::GameObject* arrow = WindowLayout::Node(root, name);
        ASSERT_NE(arrow, nullptr) << name;
        const auto box = arrow->GetComponent<engine::RectTransform>()->WorldCorners();
        // Corner 0 holds the smallest x and y and corner 2 the largest. The boxes are apart if one
        // ends before the other begins on either axis; with a picture from x 100 to 300, an arrow
        // starting at 320 passes, and touching edges pass too.
        const bool apart = box[2].x <= picture[0].x || box[0].x >= picture[2].x || box[2].y <= picture[0].y
            || box[0].y >= picture[2].y;
        EXPECT_TRUE(apart) << name;
    }
}

TEST_F(EstateTreasuryHelpWindowTest, TheArrowsTurnThePagesWithinTheirEnds)
{
    EstateTreasuryHelpWindow* window = EstateTreasuryHelpWindow::Of(*Windows, EstateTreasuryHelpWindow::PAGE_HELICOPTER);
    ASSERT_NE(window, nullptr);
    TutorCarousel& carousel = *window->Carousel();
    // With three pages, two steps up reach index 2 from any start, and a step too many has to stay
    // there.
    carousel.PageUp();
    carousel.PageUp();
    EXPECT_EQ(carousel.Current.Value(), 2);
    // From 2 the four steps give 1, 0, 0, 0: the carousel stops at the first page and does not
    // wrap round.
    for (int i = 0; i < 4; ++i) {
        carousel.PageDown();
    }
    EXPECT_EQ(carousel.Current.Value(), 0);
    EXPECT_TRUE(window->HelpPages()[0]->GetGameObject().ActiveSelf());
}

TEST_F(EstateTreasuryHelpWindowTest, TheRestorerHelpOffersNoWayWithoutAnEstatePostman)
{
    // The null stands for the absent postman; the window must still open.
    RestorerHelpWindow* window = RestorerHelpWindow::Of(*Windows, nullptr);
    ASSERT_NE(window, nullptr);
    Frame();
    EXPECT_FALSE(window->ScaleOnAppear);
    ASSERT_NE(window->Button(), nullptr);
    // The button exists but is switched off, so the check is on its own active flag and not on
    // null.
    EXPECT_FALSE(window->Button()->GetGameObject().ActiveSelf());
    window->Close();
    Frame();
    // Passing true searches inactive objects as well, so null means the window is gone and not
    // merely hidden.
    EXPECT_EQ(Windows->GetComponentInChildren<RestorerHelpWindow>(true), nullptr);
}

} // namespace
