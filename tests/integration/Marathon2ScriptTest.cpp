// The built client against the development server in the README scenario
// "rewards-start-windows", played as a player does: once the daily calendar
// is done the weekly marathon opens on day 3. A tap on today's place (day 4)
// shows its 200 coins; once taken the counter moves to day 4 and the chest of
// day 4 becomes openable. A tap on the chest of day 2 opens it and shows its
// 300 coins; a tap beside the window closes it and hands over the chest of
// day 4 (the bench) in one more reward window. The server keeps each day.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* PANEL = "Marathon2Window/Content/Panel/";
constexpr const char* TAKE = "YouGotItemsNewWindow/Content/Panel/getRwdBtn";

class Marathon2ScriptTest : public ::testing::Test {
protected:
    Marathon2ScriptTest() { _server.Start({{"--scenario", "rewards-start-windows"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"marathon2"};
};

std::filesystem::path Shot(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("marathon2-" + name + ".png");
}

TEST_F(Marathon2ScriptTest, TodayAndAChestAreTakenByTapAndClosingHandsOverTheChestLeft)
{
    const std::string panel = PANEL;
    const std::string take = TAKE;
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait-ui DailyRewardScreen\nwait 1\ntap-ui DailyRewardScreen/Content/Panel/views/day2/prize\n"
        "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1.5\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\n"
        "wait-ui Marathon2Window\nwait 1.5\nscreenshot " + Shot("open").string() + "\ncheck-window Marathon2Window\n"
        "tap-ui " + panel + "days/day4/button\nwait-ui " + take + "\nwait 1.5\ntap-ui " + take + "\n"
        "wait-text " + panel + "dayBadge/daysCount 4\nwait 2\nscreenshot " + Shot("day4").string() + "\n"
        "tap-ui " + panel + "chestTrack/chests/chest1/button\nwait-ui " + take + "\nwait 1.5\ntap-ui " + take + "\nwait 2\n"
        "tap 40 360\nwait-ui " + take + "\nwait 1.5\nscreenshot " + Shot("closed").string() + "\ntap-ui " + take + "\n"
        "wait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value marathon = FarmScriptRun::SavedRecord(_server)["mrthn2"];
    EXPECT_EQ(marathon.value("day", 0), 4);
    EXPECT_TRUE(marathon["week_reward"]["1"]["data"]["4"].value("end", false));
    for (const char* chest : {"2", "4"}) {
        EXPECT_TRUE(marathon["days_reward"]["1"]["data"][chest].value("end", false)) << chest;
    }
    EXPECT_FALSE(marathon["days_reward"]["1"]["data"]["7"].value("end", false));
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "marathon_week"), 1);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "marathon_days"), 2);
}

} // namespace
