// The academy help: its counter, caption and pictures per page, and a drag
// that always turns a page.

#include "game/GameStartFixture.h"

#include "UI/Screens/Academy/AcademyHelpWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test opens the window in a started game and reads the texts and picture paths that it holds
// for the current page.
class AcademyHelpWindowTest : public GameStartFixture {
protected:
    AcademyHelpWindowTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // The window is fetched from the controller after the call that opens it, and a few frames run
    // so that its first page is filled in before a test reads it.
    AcademyHelpWindow& Open()
    {
        AcademyHelpWindow::Of();
        auto* window = Windows->GetOpenWindow<AcademyHelpWindow>();
        EXPECT_NE(window, nullptr);
        Frames(3);
        return *window;
    }
    void Drag(AcademyHelpWindow& window, float fromX, float toX)
    {
        auto* dragger = window.pageScroller->GetGameObject().GetComponent<AcademyHelpWindow::Dragger>();
        ASSERT_NE(dragger, nullptr);
        engine::PointerEventData event;
        event.Position = {fromX, 300};
        // The scroller and the dragger sit on the same object and both get each event, the
        // scroller first. The 60 frames of 0.02 s at the end give the page 1.2 s to settle.
        window.pageScroller->OnBeginDrag(event);
        dragger->OnBeginDrag(event);
        event.Position = {toX, 300};
        window.pageScroller->OnEndDrag(event);
        dragger->OnEndDrag(event);
        Frames(60, 0.02f);
    }
};

TEST_F(AcademyHelpWindowTest, ItOpensOnTheFirstOfFivePagesWithoutPagePictures)
{
    AcademyHelpWindow& window = Open();
    EXPECT_EQ(window.headerValueText->GetText(), "1/5");
    EXPECT_EQ(window.photoText->GetText(), "academy_help_title_1");
    EXPECT_EQ(window.photoPath, "img/academy/help/pic_1");
    EXPECT_EQ(window.helpTexts.size(), 9u);
    EXPECT_EQ(window.helpTexts[3]->GetText(), "academy_help_text_3_1");
    EXPECT_EQ(window.imagePaths, std::vector<std::string>(5));
}

TEST_F(AcademyHelpWindowTest, PageThreeLoadsItsTwoPicturesAndADragThatEndsWhereItBeganGoesBack)
{
    AcademyHelpWindow& window = Open();
    // Pages count from zero here, so 2 is the page whose counter reads 3/5.
    window.pageScroller->GoToPage(2);
    Frames(60, 0.02f);
    EXPECT_EQ(window.headerValueText->GetText(), "3/5");
    EXPECT_EQ(window.imagePaths,
        (std::vector<std::string>{"", "img/academy/help/pic_3_1", "img/academy/help/pic_3_2", "", ""}));
    // A drag of no length counts as one backwards, from page 2 to page 1. Five units to the left
    // are then enough to return to page 2.
    Drag(window, 400, 400);
    EXPECT_EQ(window.pageScroller->CurrentPage(), 1);
    Drag(window, 400, 395);
    EXPECT_EQ(window.pageScroller->CurrentPage(), 2) << "a short drag to the left turns forwards";
}

} // namespace
