// The built client against the development server in the sample scenario
// "rewards-start-windows", whose start-up queue opens the daily calendar with
// day 2's reward due: a tap on today's prize, where the player sees it, closes
// the calendar and shows the day's reward, whose tile held down names the
// coins; its Take sends the one "marathon" claim, and the day is stored as
// taken.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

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

} // namespace
