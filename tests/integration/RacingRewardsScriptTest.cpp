// The racing window's rewards tab against the development server, for a
// community of two racing in the first league while the top league has five
// markers for two: the tab lists the league's three markers with their offers
// and, below them, two locked rows telling that a higher league adds them;
// a tap on an offer marks it for its marker. After a race that took the
// community up a league, the first opening shows the leagues tab, later ones not.

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/Racing/RacingRewardContent.h"
#include "UI/Screens/Racing/RacingWindow.h"

#include <gtest/gtest.h>

namespace {

class RacingRewardsScriptTest : public ScreenScriptFixture {
protected:
    RacingRewardsScriptTest() : ScreenScriptFixture("racing-rewards", "racing-rewards-locked-rows") {}
};

TEST_F(RacingRewardsScriptTest, TheRewardsTabAddsALockedRowForEachMarkerOfTheTopLeagueBeyondTheOwn)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/btnRacing\nwait 2\ntap-ui bookmark_3\nwait 1\n"
        "wait-text scrollContent/RacingRewardItemEmptyLeague[2]/text A higher league adds this marker's reward.\n"
        "check-window RacingWindow\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->rewardContent);
    EXPECT_EQ(window->rewardContent->all.size(), 5u) << "three markers of the league, two locked ones";
    EXPECT_EQ(window->rewardContent->Skip, "||") << "one empty choice per marker of the own league";
    // A tap marks the second offer of the second marker; a second tap takes the mark back.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui scrollContent/RacingThresholdRewardItemClip[2]/items/item_2\nwait 0.5\n"));
    EXPECT_EQ(window->rewardContent->Skip, "|2|");
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui scrollContent/RacingThresholdRewardItemClip[2]/items/item_2\nwait 1.5\n"));
    EXPECT_EQ(window->rewardContent->Skip, "||");
}

class RacingLeagueUpScriptTest : public ScreenScriptFixture {
protected:
    RacingLeagueUpScriptTest() : ScreenScriptFixture("racing-league-up", "racing-league-up") {}
};

TEST_F(RacingLeagueUpScriptTest, TheFirstOpeningAfterTheRaceShowsTheNewLeagueOnce)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/btnRacing\nwait 2\nwait-text leaguesContent/result Valley Growers moved up a league!\n"
        "wait-text leaguesContent/leagueName Silver league\ncheck-window RacingWindow\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_LEAGUES);
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui Panel/btnClose\nwait 1\ntap-ui buttons/btnRacing\nwait 2\n"));
    window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_TASKS) << "the leagues were shown once";
}

} // namespace
