// The built client against the development server, played by an input
// script: the neighbour Mira Hill's train stands at her station with a box she
// asks her friends to fill. Visiting her farm shows a bubble over her train,
// and a tap on the bubble opens her train's boxes; the box she asks help with
// is filled from the visitor's own wheat, and its reward is the visitor's.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class FriendTrainScriptTest : public ::testing::Test {
protected:
    FriendTrainScriptTest() { _server.Start({{"--scenario", "attractions-friend-train"}, {}}); }

    // From the farm to her train's boxes, as a visitor gets there.
    static constexpr const char* OPEN_HER_TRAIN = "wait-loaded\nwait 1\n"
                                                  "tap-ui buttons/friendsButton\nwait 1.5\n"
                                                  "tap-ui Friends/inactiveBookmarks/0\nwait 1\n"
                                                  "tap-ui FriendItemView/button\nwait 0.5\n"
                                                  "tap-ui GoToFriendPanel/btnToFarm\nwait 6\n"
                                                  // Her train stands left of her station, out of the first view.
                                                  "drag 300 250 900 450 0.6\nwait 1\npinch 640 360 500 150 1\nwait 2\n";

    DevServerProcess _server;
    FarmScriptRun _run{"friend-train"};
};

// Her first box asks for 2 wheat and pays 20 coins; the visitor holds 12 wheat and 1500 coins.
TEST_F(FriendTrainScriptTest, HerAskedBoxIsFilledFromTheVisitorsWheatForTheVisitorsReward)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-friend-train-help.png";
    std::string output;
    const int status = _run.Play(_server,
        std::string(OPEN_HER_TRAIN) + "tap-ui InfoBubble\nwait 2\n"
        "tap-ui groupViews/row0/wagons/box0/btn\nwait 1\nscreenshot " + shot.string() + "\n"
        "tap-ui infoPanel/btnSend\nwait 3\nquit\n",
        150, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> helps = FarmScriptRun::Sent(_server, "frndtrainhelp");
    ASSERT_EQ(helps.size(), 1u) << output;
    EXPECT_EQ(helps[0].value("id", 0), 1) << helps[0].dump();
    EXPECT_EQ(helps[0].value("fid", std::string()), "9001") << helps[0].dump();
    EXPECT_EQ(helps[0].value("ticket", 0), 0) << helps[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("10", 0), 10) << "two of the visitor's wheat";
    EXPECT_EQ(record["items"].value("1", 0), 1520) << "the box's 20 coins";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace

TEST_F(FriendTrainScriptTest, ABubbleOverANeighboursTrainAsksForHelpAndOpensItsBoxes)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-friend-train.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        std::string(OPEN_HER_TRAIN) + "screenshot " + shot.string() + "\n"
        "tap-ui InfoBubble\nwait 2\n"
        "check-window TrainOrdersScreen\nquit\n",
        150, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "frndinfo"), commands.end()) << "the visit asked for her record";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
