// The built client against the development server, played by an input
// script: the neighbour Mira Hill's train stands at her station with a box she
// asks her friends to fill. Visiting her farm shows a bubble over her train,
// and a tap on the bubble opens her train's boxes.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class FriendTrainScriptTest : public ::testing::Test {
protected:
    FriendTrainScriptTest() { _server.Start({{"--scenario", "attractions-friend-train"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"friend-train"};
};

} // namespace

TEST_F(FriendTrainScriptTest, ABubbleOverANeighboursTrainAsksForHelpAndOpensItsBoxes)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-friend-train.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui buttons/friendsButton\nwait 1.5\n"
        "tap-ui Friends/inactiveBookmarks/0\nwait 1\n"
        "tap-ui FriendItemView/button\nwait 0.5\n"
        "tap-ui GoToFriendPanel/btnToFarm\nwait 6\n"
        // Her train stands left of her station, out of the first view.
        "drag 300 250 900 450 0.6\nwait 1\npinch 640 360 500 150 1\nwait 2\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui InfoBubble\nwait 2\n"
        "check-window TrainOrdersScreen\nquit\n",
        150, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "frndinfo"), commands.end()) << "the visit asked for her record";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
