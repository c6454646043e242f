// The forest lobby's rewards tab: the score follows every update while the
// tab is hidden, and a strip locked by the first-reward tutorial lets only
// threshold 1's free chest be taken.

#include "game/UI/Screens/MiniGames/ForestGame/ForestLobbyFixture.h"

#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewards.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewardsScrollController.h"
#include "User/UserData.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class ForestMainWindowRewardsTest : public test::ForestLobbyFixture {
protected:
    // The free and the premium track both have thresholds at 10 and 50, and no end key, so no
    // reward counts as taken yet.
    void Pass() { ForestRoom(R"("thr": {"1": {"cnt": 10}, "2": {"cnt": 50}}, "prm_thr": {"1": {"cnt": 10}, "2": {"cnt": 50}})"); }
};

TEST_F(ForestMainWindowRewardsTest, TheScoreFollowsUpdatesWhileAnotherTabShows)
{
    Pass();
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
    ASSERT_NE(lobby, nullptr);
    ForestMainWindowRewards& rewards = *lobby->rewardContent;
    EXPECT_EQ(rewards.scoreText->GetText(), "0");
    Hold(LOLLIPOP, 17);
    // Hold changes the count, and Updated is what tells the tab. No frame runs before the check,
    // so the text has to change inside the event.
    Game::User->Updated.Invoke();
    EXPECT_EQ(rewards.scoreText->GetText(), "17");
    EXPECT_FALSE(rewards.IsActiveAndEnabled()) << "the strip waits for its tab";
}

TEST_F(ForestMainWindowRewardsTest, ALockedStripTakesOnlyThresholdOnesFreeChest)
{
    Pass();
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_REWARDS);
    ASSERT_NE(lobby, nullptr);
    ForestMainWindowRewardsScrollController& track = *lobby->rewardContent->scrollController;
    // The items are looked up only after some frames, so that the strip has time to build them.
    Frames(10);
    MiniGameMainPassThresholdItem* first = track.GetThresholdItemById(1);
    MiniGameMainPassThresholdItem* second = track.GetThresholdItemById(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    struct Case {
        const char* what;
        MiniGameMainPassThresholdItem* item;
        bool premium;
        bool unlocked;
        bool locked;
    };
    // Unlocked, the three listed chests can all be clicked, though the test sets no score. Locked,
    // only threshold 1 together with the free side passes: its premium chest and threshold 2's
    // free chest each miss one half of that condition.
    for (const Case& c : {Case{"threshold 1, free", first, false, true, true}, Case{"threshold 1, premium", first, true, true, false},
             Case{"threshold 2, free", second, false, true, false}}) {
        // Each case unlocks first, since the one before it left the strip locked.
        track.SetLockUnlockScrolling(true, true);
        EXPECT_EQ(track.CanClickItem(*c.item, c.premium), c.unlocked) << c.what;
        track.SetLockUnlockScrolling(false, false);
        EXPECT_EQ(track.CanClickItem(*c.item, c.premium), c.locked) << c.what;
    }
}

} // namespace
