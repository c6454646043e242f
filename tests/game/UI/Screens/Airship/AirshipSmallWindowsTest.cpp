// The airship's reward window (its texts by place, one copy at a time, a
// refused open that does not block the next) and its help book's pages.

#include "game/UI/Screens/Airship/AirshipWindowFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Airship/AirshipHelpWindow.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs tables of cases against windows opened through their static Of calls on the fixture's
// window stack. The reward window takes its place from the loaded room, so Room comes before Of,
// while the help window gets its page as an argument. The cases of a table share one stack, so
// each removes its window before the next opens.
class AirshipSmallWindowsTest : public test::AirshipWindowFixture {};

TEST_F(AirshipSmallWindowsTest, TheRewardWindowTellsThePlaceAndOffersThePrizeOnlyForTheFirstThree)
{
    // Place 2 covers the prize places, with a silver frame, cup and chest. Place 7 lies past the
    // third and gets the plain frame, another text and no pictures.
    const struct {
        int Place;
        const char* Desc;
        const char* Button;
        const char* Frame;
        bool Prize;
    } cases[] = {
        {2, "pvp_taken_place", "take_it", "img/airship/frame_silver", true},
        {7, "pvp_taken_place1", "ok", "img/airship/frame", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.Place));
        Room({c.Place, 1});
        AirshipRewardWindow::Of(*Windows);
        auto* window = Windows->GetOpenWindow<AirshipRewardWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->_desc->GetText(), Utils::Localize(c.Desc, {std::to_string(c.Place)}));
        EXPECT_EQ(window->_getButton->Text(), Utils::Localize(c.Button));
        EXPECT_EQ(AirshipRewardWindow::FramePath(c.Place), c.Frame);
        EXPECT_EQ(window->_cupImage->GetGameObject().ActiveSelf(), c.Prize);
        EXPECT_EQ(window->_chestImage->GetGameObject().ActiveSelf(), c.Prize);
        // Only one reward window can exist at a time, so one left over would keep the next case
        // from opening its own.
        DropRewardWindow();
    }
}

TEST_F(AirshipSmallWindowsTest, OneRewardWindowAtATimeAndARefusedOpenBlocksNoLaterOne)
{
    Room({1, 2});
    Windows->NewWindowsCreationAvailable = false;
    AirshipRewardWindow::Of(*Windows);
    EXPECT_EQ(Windows->GetOpenWindow<AirshipRewardWindow>(), nullptr);
    // The flag belongs to the class and not to a window, so a refused open has to leave it false
    // for the later call to succeed.
    EXPECT_FALSE(AirshipRewardWindow::WasOpened());

    Windows->NewWindowsCreationAvailable = true;
    AirshipRewardWindow::Of(*Windows);
    auto* first = Windows->GetOpenWindow<AirshipRewardWindow>();
    ASSERT_NE(first, nullptr);
    AirshipRewardWindow::Of(*Windows);
    // The search includes inactive objects, so a hidden second copy would be counted too.
    EXPECT_EQ(Windows->GetGameObject().GetComponentsInChildren<AirshipRewardWindow>(true).size(), 1u);
}

TEST_F(AirshipSmallWindowsTest, TheHelpPagesLimitTheirArrowsAndShrinkThePrizePictures)
{
    // The six pages run from 0 to 5: the first has no previous arrow, the last no next. Pages 3
    // and 5 use the second layout, where the picture stands at full size on 3 and at 0.8 on 5.
    // Scale is compared for the second layout only.
    const struct {
        int Page;
        bool Previous;
        bool Next;
        bool SecondLayout;
        float Scale;
    } cases[] = {{0, false, true, false, 1}, {2, true, true, false, 1}, {3, true, true, true, 1.0f}, {5, true, false, true, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.Page));
        AirshipHelpWindow* window = AirshipHelpWindow::Of(*Windows, c.Page);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->pageButtons.size(), 6u);
        EXPECT_EQ(window->ActiveIndex(), c.Page);
        EXPECT_EQ(window->navButtons[0]->ButtonEnabled(), c.Previous);
        EXPECT_EQ(window->navButtons[1]->ButtonEnabled(), c.Next);
        EXPECT_EQ(window->contentList[1]->ActiveSelf(), c.SecondLayout);
        EXPECT_EQ(window->contentList[0]->ActiveSelf(), !c.SecondLayout);
        if (c.SecondLayout) {
            EXPECT_NEAR(window->secondImage->GetGameObject().GetTransform().LocalScale().x, c.Scale, 1e-5f);
            // Text keys count pages from 1: page 3 reads airship_help_4_1 in the second layout,
            // and page 2 reads airship_help_3 in the first.
            EXPECT_EQ(window->secondTitle->GetText(), Utils::Localize("airship_help_" + std::to_string(c.Page + 1) + "_1"));
        } else {
            EXPECT_EQ(window->firstTitle->GetText(), Utils::Localize("airship_help_" + std::to_string(c.Page + 1)));
        }
        // Steps forward where a next page exists, otherwise back, so page 5 goes to 4.
        window->ChangePage(c.Next ? 1 : -1);
        EXPECT_EQ(window->ActiveIndex(), c.Page + (c.Next ? 1 : -1));
        window->Close();
        Frames(30);
    }
    AirshipHelpWindow* outside = AirshipHelpWindow::Of(*Windows, 9);
    ASSERT_NE(outside, nullptr);
    // Index 0 alone would look like the first page, so the empty title is what shows that no page
    // was drawn.
    EXPECT_EQ(outside->ActiveIndex(), 0) << "a page past the dots draws nothing";
    EXPECT_EQ(outside->firstTitle->GetText(), "");
}

// The page arrows stand clear of the pilot beside the pages, so neither covers the other.
TEST_F(AirshipSmallWindowsTest, TheHelpArrowsStandClearOfThePilot)
{
    AirshipHelpWindow* window = AirshipHelpWindow::Of(*Windows, 0);
    ASSERT_NE(window, nullptr);
    const auto pilot = engine::RectTransform::Ensure(window->pers->GetGameObject()).WorldCorners();
    for (const auto& arrow : window->navButtons) {
        const auto corners = engine::RectTransform::Ensure(arrow->GetGameObject()).WorldCorners();
        // Corner 0 gives the left edge and corner 2 the right, so an arrow must end before the
        // pilot begins or begin after he ends. Touching edges pass, and height plays no part.
        EXPECT_TRUE(corners[2].x <= pilot[0].x || corners[0].x >= pilot[2].x) << arrow->GetGameObject().Name();
    }
}

} // namespace
