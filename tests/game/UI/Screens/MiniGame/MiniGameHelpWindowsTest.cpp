// The shared help windows: they outlive the event's end, the premium help
// pages within its range with the page sound even at the ends and only while
// it is on top, and the skip window runs a callback only for its own buttons.

#include "game/UI/Screens/MiniGame/MiniGameWindowsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGame/MiniGameCapDetailedWindow.h"
#include "UI/Screens/MiniGame/MiniGamePageDots.h"
#include "UI/Screens/MiniGame/MiniGamePremiumHelpWindow.h"
#include "UI/Screens/MiniGame/MiniGameSkipTutorWindow.h"
#include "Utils/Gestures/GestureEventArgs.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Direction = GestureEventArgs::SwipeDirection;

// Opens the three help windows over the fixture's current room and drives them from outside: event
// end triggers, swipes passed straight to OnSwipe, and clicks pushed into the buttons' onClick.
// Frames run after opening and after each swipe, so sizes, colours and sounds are read once the
// window has had time to settle. Sounds are counted by name through Played, whose count adds up
// within a test, so expected numbers grow with each step.
class MiniGameHelpWindowsTest : public test::MiniGameWindowsFixture {
protected:
    static GestureEventArgs Swipe(Direction direction) { return GestureEventArgs{direction, 100}; }

    static float DotSize(const MiniGamePremiumHelpWindow& window, int page)
    {
        // The width alone tells the dots apart: 40 for the current page and 35 for the others.
        return engine::RectTransform::Ensure(window.pageButtons[static_cast<std::size_t>(page)]->GetGameObject()).SizeDelta().x;
    }
};

TEST_F(MiniGameHelpWindowsTest, TheyStayOpenWhenTheEventEndsAndOpenWithTheBookSound)
{
    const auto room = SubmarineEventController::Current();
    std::vector<AbstractWindow*> opened;
    // The openers are kept as functions so that each window opens inside the loop. The sound can
    // then be checked after each one, with counts of 1, 2 and 3.
    for (const auto& open : std::vector<std::function<AbstractWindow*()>>{[&] { return MiniGameCapDetailedWindow::Of(*Windows, room); },
             [&] { return MiniGamePremiumHelpWindow::Of(*Windows, room); },
             [&] { return MiniGameSkipTutorWindow::Of(*Windows, room, nullptr, nullptr); }}) {
        opened.push_back(open());
        ASSERT_NE(opened.back(), nullptr);
        Frames(20);
        EXPECT_EQ(Played("book_open_eq"), static_cast<int>(opened.size())) << opened.back()->ClassName();
    }
    EXPECT_EQ(static_cast<MiniGameCapDetailedWindow*>(opened[0])->text->GetText(), "submarine_competitions_cap_detailed");
    // Both triggers fire, the end of the event and the end of play time, and the frames after them
    // give a delayed close the chance to show.
    GlobalMiniGames::TriggerEventOnTimeEnd(nullptr);
    GlobalMiniGames::TriggerEventOnPlayTimeEnd(nullptr);
    Frames(3);
    for (AbstractWindow* window : opened) {
        EXPECT_FALSE(window->WasClose()) << window->ClassName();
    }
}

TEST_F(MiniGameHelpWindowsTest, PremiumHelpPagesWithinItsRangeAndSoundsAtBothEnds)
{
    MiniGamePremiumHelpWindow* window = MiniGamePremiumHelpWindow::Of(*Windows, SubmarineEventController::Current());
    Frames(20);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pageButtons.size(), 3u);
    EXPECT_EQ(window->titles[1]->GetText(), "submarine_premium_help_2");
    EXPECT_EQ(window->secondTexts[0]->GetText(), "mini_game_premium_help_item_1");
    EXPECT_EQ(window->secondTexts.back()->GetText(), "mini_game_premium_help_item_other") << "four lines: the last is replaced";

    struct Step {
        Direction swipe;
        int page;
    };
    int sounds = 0;
    // From page 0, Right has nowhere to go but still sounds, Left goes to 1, Up does nothing and
    // is silent, Left goes to 2, and the last Left stays on 2 with a sound. That makes four sounds
    // in five swipes.
    for (const Step& step : {Step{Direction::Right, 0}, Step{Direction::Left, 1}, Step{Direction::Up, 1},
             Step{Direction::Left, 2}, Step{Direction::Left, 2}}) {
        window->OnSwipe(Swipe(step.swipe));
        Frames(15);
        sounds += step.swipe == Direction::Up ? 0 : 1;
        EXPECT_EQ(window->activeIndex, step.page);
        EXPECT_EQ(Played("book_page_turning"), sounds) << "to page " << step.page;
        // Button 0 is off on the first page and button 1 on the last, so both are on only at page
        // 1.
        EXPECT_EQ(window->navButtons[0]->ButtonEnabled(), step.page != 0);
        EXPECT_EQ(window->navButtons[1]->ButtonEnabled(), step.page != 2);
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(DotSize(*window, page), page == step.page ? 40 : 35) << "dot " << page;
            EXPECT_FLOAT_EQ(window->pageButtons[static_cast<std::size_t>(page)]->GetColor().a,
                page == step.page ? 1.0f : MiniGamePageDots::INACTIVE_PLAIN_ALPHA)
                << "without the dots' art, dot " << page << " on page " << step.page;
            // Exactly one page's content is active after each step, including the steps that did
            // not change the page.
            EXPECT_EQ(window->contentList[static_cast<std::size_t>(page)]->ActiveSelf(), page == step.page);
        }
    }
}

TEST_F(MiniGameHelpWindowsTest, ASwipeUnderAnotherWindowTurnsNoPage)
{
    MiniGamePremiumHelpWindow* window = MiniGamePremiumHelpWindow::Of(*Windows, SubmarineEventController::Current());
    Frames(20);
    ASSERT_NE(window, nullptr);
    // This window has to open after the premium help, so that the help is no longer the top one
    // when the swipe arrives.
    ASSERT_NE(MiniGameCapDetailedWindow::Of(*Windows, SubmarineEventController::Current()), nullptr);
    Frames(20);
    window->OnSwipe(Swipe(Direction::Left));
    Frames(15);
    // The same Left swipe on an uncovered window would go to page 1, so staying at 0 without a
    // sound comes from the window on top.
    EXPECT_EQ(window->activeIndex, 0);
    EXPECT_EQ(Played("book_page_turning"), 0);
}

TEST_F(MiniGameHelpWindowsTest, TheSkipWindowRunsACallbackOnlyForItsOwnButtons)
{
    struct Case {
        const char* how;
        std::vector<std::string> ran;
    };
    // Each case names how the window is left and which callbacks must have run; a plain close
    // expects an empty list.
    for (const Case& c : {Case{"skip", {"skip"}}, Case{"repeat", {"tutor"}}, Case{"closed", {}}}) {
        std::vector<std::string> ran;
        // The tutorial callback comes before the skip one. Both hold a reference to this
        // iteration's list, so the window has to be closed before the iteration ends.
        MiniGameSkipTutorWindow* window = MiniGameSkipTutorWindow::Of(*Windows, SubmarineEventController::Current(),
            [&ran] { ran.push_back("tutor"); }, [&ran] { ran.push_back("skip"); });
        Frames(20);
        ASSERT_NE(window, nullptr) << c.how;
        EXPECT_EQ(window->skipBtn->text->GetText(), "skip");
        EXPECT_EQ(window->continueBtn->text->GetText(), "repeat");
        const std::string how = c.how;
        if (how == "skip") {
            window->skipBtn->onClick().OnNext(engine::Unit{});
        } else if (how == "repeat") {
            window->continueBtn->onClick().OnNext(engine::Unit{});
        } else {
            window->Close();
        }
        // Either button closes the window as well as running its callback; the test calls Close
        // itself only in the third case.
        EXPECT_TRUE(window->WasClose()) << c.how;
        EXPECT_EQ(ran, c.ran) << c.how;
        Frames(40);
    }
}

} // namespace
