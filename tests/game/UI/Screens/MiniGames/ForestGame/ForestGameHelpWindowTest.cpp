// The forest help book from its template: swipes at either end keep the page
// but still turn the sound, page 1's action switches the open lobby to the keys
// and closes the book, and the last two pages have no action.

#include "game/UI/Screens/MiniGames/ForestGame/ForestLobbyFixture.h"

#include "Core/Controllers/ForestEventController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameHelpWindow.h"
#include "Utils/Gestures/GestureEventArgs.h"
#include "Utils/Utils.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class ForestGameHelpWindowTest : public test::ForestLobbyFixture {
protected:
    // The book gets two callbacks: the first, run by page 0, just counts its calls, and the
    // second, run by page 1, switches the lobby to the keys. The frames afterwards let the window
    // open before a test uses it.
    ForestGameHelpWindow* OpenHelp()
    {
        ForestGameHelpWindow* help = Windows->ScreenChange<ForestGameHelpWindow>(false,
            [this](ForestGameHelpWindow& window) {
                window.Init([this] { ++AnimTutors; },
                    [] { ForestEventController::ShowMainWindow(ForestMainWindow::BM_KEYS, false).Done(); });
            },
            false);
        Frames(3);
        return help;
    }

    static GestureEventArgs Swipe(GestureEventArgs::SwipeDirection direction)
    {
        GestureEventArgs args;
        args.Direction = direction;
        args.Distance = 200;
        return args;
    }

    int AnimTutors = 0;
};

// Pages run from 0 to 3. Swiping right on page 0 and left on page 3 leaves the index alone, yet
// both play the sound; with the one real turn between them that makes three. Neither SetPage nor
// the upward swipe adds to the count.
TEST_F(ForestGameHelpWindowTest, SwipesPastEitherEndKeepThePageButTurnTheSound)
{
    ForestRoom({});
    ForestGameHelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->PageCount(), 4);
    help->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Right));
    EXPECT_EQ(help->ActiveIndex(), 0);
    Frames(20);
    help->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Left));
    EXPECT_EQ(help->ActiveIndex(), 1);
    Frames(20);
    help->SetPage(3);
    help->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Left));
    Frames(20);
    help->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Up));
    EXPECT_EQ(help->ActiveIndex(), 3);
    Frames(20);
    EXPECT_EQ(Played("book_page_turning"), 3) << "up and down are ignored";
}

TEST_F(ForestGameHelpWindowTest, PageOnesActionTakesTheOpenLobbyToTheKeysAndClosesTheBook)
{
    ForestRoom({});
    // The lobby is opened on another bookmark first, so finding the keys at the end proves that
    // the action switched this same window.
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    ForestGameHelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    help->SetPage(0);
    help->OnButtonClick();
    EXPECT_EQ(AnimTutors, 1);
    EXPECT_FALSE(help->IsClosing()) << "the tutorial leaves the book open";
    help->SetPage(1);
    EXPECT_EQ(help->button->text->GetText(), Utils::Localize("forest_to_keys"));
    help->OnButtonClick();
    Frames(5);
    EXPECT_EQ(lobby->CurrentBookmark(), ForestMainWindow::BM_KEYS);
    // The book is looked up through the window manager instead of the old pointer, since by now it
    // should be gone.
    EXPECT_EQ(Windows->GetOpenWindow<ForestGameHelpWindow>(), nullptr) << "the book closed";
}

TEST_F(ForestGameHelpWindowTest, TheLastTwoPagesHaveNoAction)
{
    ForestRoom({});
    ForestGameHelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    for (const int page : {2, 3}) {
        help->SetPage(page);
        EXPECT_FALSE(Shown(help->button.Get())) << page;
        // The handler is called directly although the button is hidden, so it must do nothing by
        // itself: the book stays open and the tutorial counter stays at 0.
        help->OnButtonClick();
        EXPECT_FALSE(help->IsClosing()) << page;
    }
    EXPECT_EQ(AnimTutors, 0);
}

} // namespace
