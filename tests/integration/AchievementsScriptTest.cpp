// The built client against the development server, played by an input script:
// the sample farm's home opens the achievements, the harvest achievement's
// waiting prize is tapped and taken in the reward window, and the server pays
// it ("achievrwrd"). A screenshot shows the achievements screen.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class AchievementsScriptTest : public ::testing::Test {
protected:
    AchievementsScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"achievements"};
};

// The home (object 920, level 2) stands on cells 24..26 x 60..62, right of the
// first view: the script pans the map to it and taps the middle of its low slab.
TEST_F(AchievementsScriptTest, TheHomesAchievementsPayTheWaitingPrize)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_achievements";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "achievements.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "drag-cells 21 62 17 66 0.5\nwait 1\ntap-cell 25 61\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui AchievementView/ViewButton\nwait 1.5\n"
        "tap-ui getRwdBtn\nwait 4\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "achievrwrd"), commands.end()) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["achvs"]["1"]["s"].value("1", -1), 2) << record["achvs"].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
