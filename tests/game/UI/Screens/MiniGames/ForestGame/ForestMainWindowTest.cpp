// The forest lobby from its template: the tabs' looks and callbacks, where won
// items land, the game tab's bar and its sound, the counting state, and a
// close refused while a tutorial holds the lobby.

#include "game/UI/Screens/MiniGames/ForestGame/ForestLobbyFixture.h"

#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class ForestMainWindowTest : public test::ForestLobbyFixture {
protected:
    // Threshold 1 at 10, threshold 2 at 50; `firstTaken` marks threshold 1's free reward taken.
    static std::string Thresholds(bool firstTaken, bool secondTaken = false)
    {
        // Only the end key separates a taken reward from an untaken one. The brace that follows
        // closes the threshold, so the key has to be added before it.
        return std::string(R"("thr": {"1": {"cnt": 10, "its": [{"id": 1, "cnt": 5}])") + (firstTaken ? R"(, "end": 1)" : "")
            + R"(}, "2": {"cnt": 50, "its": [{"id": 1, "cnt": 9}])" + (secondTaken ? R"(, "end": 1)" : "") + "}}";
    }

    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }
};

TEST_F(ForestMainWindowTest, TheOpeningTabDecidesTimerAndBackdropSilentlyAndLaterSwitchesSound)
{
    ForestRoom(Thresholds(false));
    struct Case {
        int tab;
        bool timer;
        bool backdrop;
    };
    // Each tab opens in a window of its own. Tab 4 has neither timer nor backdrop, tabs 2 and 3
    // have both, and tab 1 has the timer alone.
    for (const Case c : {Case{4, false, false}, Case{2, true, true}, Case{3, true, true}, Case{1, true, false}}) {
        ForestMainWindow* lobby = OpenLobby(c.tab);
        ASSERT_NE(lobby, nullptr) << c.tab;
        EXPECT_EQ(Shown(lobby->timerPanel.Get()), c.timer) << c.tab;
        EXPECT_EQ(Shown(lobby->background.Get()), c.backdrop) << c.tab;
        // The count runs over the whole test, so 0 here covers the openings before this one as
        // well.
        EXPECT_EQ(Played("tab_list"), 0) << "opening on tab " << c.tab << " is silent";
        EXPECT_TRUE(lobby->GetBookmark(c.tab)->content->ActiveSelf()) << c.tab;
        lobby->Close();
        Frames(30);
    }
    ForestMainWindow* lobby = OpenLobby(4);
    // Same window, other tab: this is a switch and not an opening, so the total rises from 0 to 1.
    lobby->OnTabClick(2, false);
    Frames(2);
    EXPECT_EQ(Played("tab_list"), 1) << "a later switch clicks";
}

TEST_F(ForestMainWindowTest, ATabCallbackRunsOnceOnTheNextSwitchAndTheLastRegistrationWins)
{
    ForestRoom(Thresholds(false));
    ForestMainWindow* lobby = OpenLobby(1);
    ASSERT_NE(lobby, nullptr);
    std::vector<std::string> calls;
    lobby->SetCallbackOnBookmarkShow(2, [&calls] { calls.push_back("first"); });
    lobby->SetCallbackOnBookmarkShow(2, [&calls] { calls.push_back("second"); });
    // Registering null is ignored and leaves the second callback in place.
    lobby->SetCallbackOnBookmarkShow(2, nullptr);
    // No callback waits on tab 3, and going there must not use up the one for tab 2.
    lobby->OnTabClick(3, false);
    EXPECT_TRUE(calls.empty());
    // Tab 2 is shown twice from here, but its callback is dropped after the first showing, so
    // "second" is recorded once.
    lobby->OnTabClick(2, false);
    lobby->OnTabClick(1, false);
    lobby->OnTabClick(2, false);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(ForestMainWindowTest, WonItemsLandOnTheirButtonOnTheGameTabAndOnTheBookmarksElsewhere)
{
    ForestRoom(Thresholds(false));
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    ForestMainWindowGame& game = *lobby->gameContent;
    engine::GameObject* gameTab = lobby->GetGameBookmark();
    // Item 2 is boost_2 in the settings, so it belongs to the second button, index 1.
    EXPECT_EQ(lobby->GetDropTargetClipForItem(*ItemOf(2)), &game.BoostsOnPanel[1]->GetGameObject());
    EXPECT_EQ(lobby->GetDropTargetClipForItem(*ItemOf(LOLLIPOP)), &game.coinsBtn->GetGameObject());
    // Keys go to their own bookmark even while the game tab is open.
    EXPECT_EQ(lobby->GetDropTargetClipForItem(*ItemOf(KEY)), lobby->GetKeysBookmark());
    EXPECT_EQ(lobby->GetDropTargetClipForItem(*ItemOf(1)), nullptr) << "other items are not the lobby's";

    // Away from the game tab its buttons are out of sight, so boosts and lollipops land on the
    // game bookmark instead.
    lobby->OnTabClick(ForestMainWindow::BM_KEYS, false);
    EXPECT_EQ(lobby->GetDropTargetClipForItem(*ItemOf(BOOST_1)), gameTab);
    EXPECT_EQ(lobby->GetDropTargetClipForItem(*ItemOf(LOLLIPOP)), gameTab);
    // The scale is taken before the event and compared two frames later, while the punch is still
    // running.
    const engine::Vector3 before = gameTab->GetTransform().LocalScale();
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(BOOST_1, 1));
    Frames(2);
    EXPECT_NE(gameTab->GetTransform().LocalScale(), before) << "the game bookmark punches";
}

TEST_F(ForestMainWindowTest, TheLollipopButtonCountsTheScoreAsLollipopsLand)
{
    ForestRoom(Thresholds(false));
    // The count is stored before the lobby opens, so 7 has to come from the first drawing.
    Game::User->Items->Set(*ItemOf(LOLLIPOP), Areas::FARM, 7);
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    const engine::Text* count = lobby->gameContent->coinsBtn->GetGameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetText(), "7");
    Game::User->Items->Set(*ItemOf(LOLLIPOP), Areas::FARM, 9);
    // The store already holds 9 when the event reports 2 landed. The text must show that total;
    // adding the event's count on top would give 11.
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(LOLLIPOP, 2));
    Frames(2);
    EXPECT_EQ(count->GetText(), "9");
}

TEST_F(ForestMainWindowTest, WithEveryFreeRewardTakenTheBarIsFullAndHidden)
{
    // Both thresholds carry their end key, so no next goal is left to measure the score against.
    ForestRoom(Thresholds(true, true));
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    ForestMainWindowGame& game = *lobby->gameContent;
    EXPECT_FLOAT_EQ(game.progressBar->Value(), game.progressBar->MaxValue());
    EXPECT_FALSE(Shown(game.progressText.Get()));
    EXPECT_FALSE(Shown(game.progressContainer.Get()));
}

TEST_F(ForestMainWindowTest, TheBarSoundsOnlyWhenItsValueChangedSinceItWasLastShown)
{
    ForestRoom(Thresholds(true));
    // Threshold 1 is taken, so the bar counts from 10 to 50: 20 lollipops read as 20 - 10 = 10 of
    // 40.
    Hold(LOLLIPOP, 20);
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    // Long enough for the bar's movement to end, so a late sound would be recorded too.
    Frames(70);
    EXPECT_EQ(Played("forest_pb_move"), 0) << "no sound on the first drawing";
    EXPECT_EQ(lobby->gameContent->progressText->GetText(), "10/40") << "from threshold 1 to threshold 2";
    lobby->Close();
    Frames(30);

    // The value last shown outlives the closed window, so the new lobby sees a change from 20 to
    // 35 lollipops, sounds once and reads 35 - 10 = 25 of 40.
    Hold(LOLLIPOP, 35);
    lobby = OpenLobby(ForestMainWindow::BM_GAME);
    Frames(70);
    EXPECT_EQ(Played("forest_pb_move"), 1);
    EXPECT_EQ(lobby->gameContent->progressText->GetText(), "25/40");
    lobby->Close();
    Frames(30);

    // Still 35 lollipops, so the total of sounds stays at 1.
    OpenLobby(ForestMainWindow::BM_GAME);
    Frames(70);
    EXPECT_EQ(Played("forest_pb_move"), 1) << "the same value again is silent";
}

TEST_F(ForestMainWindowTest, WhileCountingTheKeysTabIsOffAndTheCountingTextShows)
{
    // Play ended ten seconds ago and the room itself lasts another hour, which is the counting
    // state. A free time of 0 means the keys are already due.
    ForestRoom(R"("free": 0, "free_pack": [{"id": 1601, "cnt": 2}])", -10, 3600);
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    ASSERT_FALSE(lobby->IsCanPlay());
    MiniGameBookmarkClip& keys = *lobby->GetBookmark(ForestMainWindow::BM_KEYS);
    EXPECT_FALSE(keys.Button()->ButtonEnabled());
    EXPECT_FALSE(Shown(keys.alarm.Get())) << "free keys are due, but the game cannot be played";
    EXPECT_TRUE(Shown(lobby->gameContent->countingTf.Get()));
}

TEST_F(ForestMainWindowTest, ACloseRefusedForATutorialLeavesTheLobbyWorking)
{
    ForestRoom(Thresholds(false));
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    // False puts the lobby into its tutorial state: help is switched off and Close is refused
    // until the call with true further down.
    lobby->TutorRewardPrepare(false);
    EXPECT_FALSE(lobby->helpBtn->ButtonEnabled());
    lobby->Close();
    Frames(5);
    EXPECT_EQ(ForestMainWindow::Instance.Get(), lobby);
    // A Close that dropped its subscriptions before refusing would leave the old score on the bar.
    // No reward is taken, so 7 counts from 0 towards threshold 1's 10.
    Hold(LOLLIPOP, 7);
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(LOLLIPOP, 7));
    Frames(70);
    EXPECT_EQ(lobby->gameContent->progressText->GetText(), "7/10") << "the lobby still hears the drops";

    // With the tutorial's hold released, the same Close now goes through and clears Instance.
    lobby->TutorRewardPrepare(true);
    lobby->Close();
    Frames(30);
    EXPECT_EQ(ForestMainWindow::Instance.Get(), nullptr);
}

TEST_F(ForestMainWindowTest, APressedTabKeepsItsTitlesOwnColour)
{
    ForestRoom(Thresholds(false));
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    MiniGameBookmarkClip& keys = *lobby->GetBookmark(ForestMainWindow::BM_KEYS);
    // Read before the press, as the colour the title must come back to.
    const engine::Color laidOut = keys.title->GetColor();
    engine::PointerEventData pointer;
    keys.Button()->OnPointerDown(pointer);
    // Frames between press and release let the press tint begin, so the release has something to
    // undo.
    Frames(2);
    keys.Button()->OnPointerUp(pointer);
    // The click is sent by hand right after the release, with no frame between, so the tab switch
    // and the release tint run together.
    keys.Button()->onClick().OnNext(engine::Unit{});
    Frames(30);
    EXPECT_EQ(keys.title->GetColor(), laidOut) << "the release tint ends on the title's own colour, not on white";
    // The background, unlike the title, does take the colour of an active tab.
    EXPECT_EQ(keys.background->GetColor(), keys.activeColor);
}

} // namespace
