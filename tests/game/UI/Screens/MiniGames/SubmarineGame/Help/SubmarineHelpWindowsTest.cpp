// The submarine's help book and launch tutorial from their templates: pages
// within range with the navigation sound at both ends, swipes only on top, the
// page actions and which of them keep the book, and the tutorial's texts
// appearing in their order.

#include "game/UI/Screens/MiniGame/MiniGameWindowsFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGame/MiniGameCapDetailedWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/Help/SubmarineGameAnimTutorWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/Help/SubmarineGameHelpWindow.h"
#include "Utils/Gestures/GestureEventArgs.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Direction = GestureEventArgs::SwipeDirection;

// Opens the help windows through their own factories and turns pages or presses buttons by calling
// the handlers directly. The three callbacks given to the help book write their names into Ran, so
// a test can see which action ran and how often.
class SubmarineHelpWindowsTest : public test::MiniGameWindowsFixture {
protected:
    SubmarineGameHelpWindow* OpenHelp()
    {
        // Each callback holds its own share of the list, not the fixture, so a late call still has
        // somewhere to write.
        SubmarineGameHelpWindow* window = SubmarineGameHelpWindow::Of(*Windows, [ran = Ran] { ran->push_back("tutorial"); },
            [ran = Ran] { ran->push_back("fuel"); }, [ran = Ran] { ran->push_back("upgrade"); });
        Frames(20);
        return window;
    }

    static void Swipe(SubmarineGameHelpWindow& window, Direction direction) { window.OnSwipe(GestureEventArgs{direction, 100}); }

    // Shared with the windows, which may close after the test's own end.
    std::shared_ptr<std::vector<std::string>> Ran = std::make_shared<std::vector<std::string>>();
};

TEST_F(SubmarineHelpWindowsTest, SwipesTurnPagesWithinTheBookAndSoundAtBothEnds)
{
    SubmarineGameHelpWindow* window = OpenHelp();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pageButtons.size(), 5u);
    EXPECT_EQ(window->text->GetText(), "submarine_help_1");
    int sounds = 0;
    // Each step pairs a swipe with the page expected after it. Right on page 0 and the last Left
    // on page 4 stay where they are but still sound, while Down does neither. Seven swipes with
    // one Down make six sounds.
    for (const auto& [swipe, page] : std::vector<std::pair<Direction, int>>{{Direction::Right, 0}, {Direction::Left, 1},
             {Direction::Down, 1}, {Direction::Left, 2}, {Direction::Left, 3}, {Direction::Left, 4}, {Direction::Left, 4}}) {
        Swipe(*window, swipe);
        Frames(15);
        sounds += swipe == Direction::Down ? 0 : 1;
        EXPECT_EQ(window->ActiveIndex(), page);
        EXPECT_EQ(Played("book_page_turning"), sounds) << "to page " << page;
    }
    EXPECT_EQ(window->text->GetText(), "submarine_help_5");
    // On the last page the button for going forward is switched off, although a swipe that way is
    // still answered with the sound.
    EXPECT_FALSE(window->navButtons[1]->ButtonEnabled());

    ASSERT_NE(MiniGameCapDetailedWindow::Of(*Windows, SubmarineEventController::Current()), nullptr);
    Frames(20);
    // With the book on top this swipe would go back to page 3, so staying on 4 shows that the
    // window above blocks it.
    Swipe(*window, Direction::Right);
    Frames(15);
    EXPECT_EQ(window->ActiveIndex(), 4) << "under another window the book does not turn";
}

TEST_F(SubmarineHelpWindowsTest, EachPageOffersItsActionAndOnlyTheFirstKeepsTheBook)
{
    struct Case {
        int page;
        const char* caption;
        const char* ran;
        bool closes;
    };
    // A null caption marks a page without an action, whose button must be hidden. Pages 2 and 3
    // lead elsewhere and close the book; page 0 starts the tutorial and leaves it open.
    for (const Case& c : {Case{0, "help_video", "tutorial", false}, Case{1, nullptr, nullptr, false}, Case{2, "to_fill", "fuel", true},
             Case{3, "upgrade", "upgrade", true}, Case{4, nullptr, nullptr, false}}) {
        // The list is shared by all the cases, so it is emptied before each one.
        Ran->clear();
        SubmarineGameHelpWindow* window = OpenHelp();
        ASSERT_NE(window, nullptr);
        window->SetPage(c.page);
        EXPECT_EQ(window->button->GetGameObject().ActiveSelf(), c.caption != nullptr) << "page " << c.page;
        if (c.caption == nullptr) {
            window->Close();
            Frames(40);
            continue;
        }
        EXPECT_EQ(window->button->text->GetText(), c.caption);
        window->button->onClick().OnNext(engine::Unit{});
        EXPECT_EQ(*Ran, std::vector<std::string>{c.ran}) << "page " << c.page;
        // This has to be read before the Close below, after which the answer would no longer tell
        // whether the action itself closed the book.
        EXPECT_EQ(window->WasClose(), c.closes) << "page " << c.page;
        window->Close();
        Frames(40);
    }
}

TEST_F(SubmarineHelpWindowsTest, TheLaunchTutorialShowsItsPictureThenItsTapText)
{
    SubmarineGameAnimTutorWindow* window = SubmarineGameAnimTutorWindow::Of(*Windows);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text->GetText(), "submarine_launch_tutor_desc");
    EXPECT_EQ(window->continueText->GetText(), "tutor_tap_to_continue");
    // A node without a group counts as fully visible, so a missing group fails the checks for 0
    // instead of passing them.
    const auto alpha = [](engine::GameObject& node) {
        const auto* group = node.GetComponent<engine::CanvasGroup>();
        return group != nullptr ? group->Alpha() : 1.0f;
    };
    EXPECT_EQ(alpha(window->continueText->GetGameObject()), 0);
    EXPECT_EQ(alpha(window->imageContainer->GetGameObject()), 0);
    // After 60 frames the picture is in and the tap text has not begun; 300 more bring the text.
    // Checking both at the first stop is what proves the order.
    Frames(60);
    EXPECT_FLOAT_EQ(alpha(window->imageContainer->GetGameObject()), 1) << "the picture fades in after the opening";
    EXPECT_EQ(alpha(window->continueText->GetGameObject()), 0) << "the tap text waits";
    Frames(300);
    EXPECT_FLOAT_EQ(alpha(window->continueText->GetGameObject()), 1);
    // Counted over the whole run, so the sound must play once and not again when the tap text
    // appears.
    EXPECT_EQ(Played("prohibited"), 1);
}

} // namespace
