// The built client against the development server in the sample scenario
// "rewards-start-windows", whose start-up queue opens the daily calendar with
// day 2's reward due: a tap on today's prize, where the player sees it, closes
// the calendar and shows the day's reward, whose tile held down names the
// coins; its Take sends the one "marathon" claim, and the day is stored as
// taken. In "rewards-marathon-advert" the reward window offers to double the
// day for the test partner's advert: watched to its end the advert's claim
// brings twice the coins; closed before it pays, the plain take still claims.
// In "rewards-marathon-cross-promo" the game's own film serves that advert.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class DailyRewardScriptTest : public ::testing::Test {
protected:
    DailyRewardScriptTest() { _server.Start({{"--scenario", "rewards-start-windows"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"daily-reward"};
};

TEST_F(DailyRewardScriptTest, ATapOnTodaysPrizeShowsTheRewardAndItsTakeClaimsItOnce)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "daily-reward-take.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        "wait-ui DailyRewardScreen\nwait 1\n"
        "check-window DailyRewardScreen\n"
        "tap-ui DailyRewardScreen/Content/Panel/views/day2/prize\n"
        "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1.5\n"
        "press 640 262\nwait-text HeaderTextHint/header Coins\nwait 0.5\n"
        "screenshot " + shot.string() + "\nrelease 640 262\nwait 2.5\n"
        "check-window YouGotItemsWindow\n"
        "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "marathon");
    EXPECT_EQ(claims.size(), 1u) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_TRUE(record["mrthn"]["end"].at(1).get<bool>()) << "day 2 is stored as taken";
}

const std::string CLOSE_TEST_ADVERT = "tap-ui InfoScreen/Content/Panel/closeButton\n";

class DailyRewardAdvertScriptTest : public ::testing::Test {
protected:
    explicit DailyRewardAdvertScriptTest(const char* scenario = "rewards-marathon-advert")
    {
        _server.Start({{"--scenario", scenario}, {}});
    }

    // Today's prize, then "Double it"; `advert` plays the advert's window to its close.
    int DoubleThenTake(const std::string& advert, std::string& output)
    {
        const std::string reward = "YouGotItemsWindow/Content/Panel/";
        return _run.Play(_server,
            "wait-loaded\nwait-ui DailyRewardScreen\nwait 1\n"
            "tap-ui DailyRewardScreen/Content/Panel/views/day2/prize\n"
            "wait-ui " + reward + "doubleBtn\nwait 1.5\n"
            "screenshot " + (std::filesystem::temp_directory_path() / "daily-reward-double.png").string() + "\n"
            "check-window YouGotItemsWindow\n"
            "tap-ui " + reward + "doubleBtn\n" + advert + "wait 2\n"
            "tap-ui " + reward + "getRwdBtn\nwait 3\nquit\n",
            120, output);
    }

    static int Coins(const engine::json::Value& record) { return record["items"].value("1", 0); }

    static constexpr int COINS_HELD = 1500;
    static constexpr int DAY_TWO_COINS = 25;
    static constexpr int PARTNER = 180;

    DevServerProcess _server;
    FarmScriptRun _run{"daily-reward-advert"};
};

TEST_F(DailyRewardAdvertScriptTest, TheWatchedAdvertsClaimBringsTheDayTwice)
{
    std::string output;
    ASSERT_EQ(DoubleThenTake("wait-text Panel/main Rewarded! Close the window\nwait 0.5\n" + CLOSE_TEST_ADVERT, output), 0)
        << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "marathon");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims[0].value("adp_id", 0), PARTNER) << claims[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(Coins(record), COINS_HELD + 2 * DAY_TWO_COINS);
    EXPECT_TRUE(record["mrthn"]["end"].at(1).get<bool>());
}

// The advert window closed at once pays nothing: the reward window must not
// take that for a doubled claim, or its Take claims nothing at all.
TEST_F(DailyRewardAdvertScriptTest, AnAdvertClosedBeforeItPaysLeavesThePlainTake)
{
    std::string output;
    ASSERT_EQ(DoubleThenTake(
                  "wait-text Panel/main this is test reward. You will rewarded after 5 sec.\nwait 0.5\n" + CLOSE_TEST_ADVERT, output),
        0)
        << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "marathon");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_FALSE(claims[0].contains("adp_id")) << claims[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(Coins(record), COINS_HELD + DAY_TWO_COINS);
    EXPECT_TRUE(record["mrthn"]["end"].at(1).get<bool>());
}

// The game's own film ("vtro") plays to its end in the cross-promotion window;
// its X then closes it and the doubled claim goes out. Closed mid-film, the X
// asks first, and a yes gives up the doubling.
class DailyRewardCrossPromoScriptTest : public DailyRewardAdvertScriptTest {
protected:
    DailyRewardCrossPromoScriptTest() : DailyRewardAdvertScriptTest("rewards-marathon-cross-promo") {}
};

TEST_F(DailyRewardCrossPromoScriptTest, TheFilmWatchedToItsEndDoublesTheDay)
{
    std::string output;
    ASSERT_EQ(DoubleThenTake("wait-ui CrossPromoScreen\nwait-text CrossPromoScreen/Content/time 0\nwait 1\n"
                             "tap-ui CrossPromoScreen/Content/closeBtn\n",
                  output), 0)
        << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "marathon");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims[0].value("adp_id", 0), PARTNER) << claims[0].dump();
    EXPECT_EQ(Coins(FarmScriptRun::SavedRecord(_server)), COINS_HELD + 2 * DAY_TWO_COINS);
}

TEST_F(DailyRewardCrossPromoScriptTest, TheFilmStoppedEarlyLeavesThePlainTake)
{
    std::string output;
    ASSERT_EQ(DoubleThenTake("wait-ui CrossPromoScreen\nwait 2\ntap-ui CrossPromoScreen/Content/closeBtn\nwait-ui InfoScreen/Content/Panel/buttons/btn0\nwait 1\n"
                             "tap-ui InfoScreen/Content/Panel/buttons/btn0\n",
                  output),
        0)
        << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "marathon");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_FALSE(claims[0].contains("adp_id")) << claims[0].dump();
    EXPECT_EQ(Coins(FarmScriptRun::SavedRecord(_server)), COINS_HELD + DAY_TWO_COINS);
}

} // namespace
