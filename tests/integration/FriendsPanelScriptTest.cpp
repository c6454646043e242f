// The built client against the development server, played by an input script:
// the HUD's friends button slides the friends panel up with the sample
// player's two neighbours, a tap on the first opens its go-to panel, and its
// farm button visits that neighbour's farm after the server sent its record.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class FriendsPanelScriptTest : public ::testing::Test {
protected:
    FriendsPanelScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"friends"};
};

TEST_F(FriendsPanelScriptTest, ATapOnANeighbourVisitsItsFarm)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_friends_panel";
    std::filesystem::create_directories(shots);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui buttons/friendsButton\nwait 1.5\n"
        "tap-ui Friends/inactiveBookmarks/0\nwait 1\n"
        "screenshot " + (shots / "panel.png").string() + "\n"
        "tap-ui FriendItemView/button\nwait 0.5\n"
        "tap-ui GoToFriendPanel/btnToFarm\nwait 0.1\n"
        "screenshot " + (shots / "curtain.png").string() + "\nwait 6\n"
        "tap-ui FriendsTopPanel/userView\nwait 0.5\n"
        "screenshot " + (shots / "visit.png").string() + "\nquit\n",
        150, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "nghbrs"), commands.end()) << "the lists were loaded";
    EXPECT_NE(std::find(commands.begin(), commands.end(), "frnd"), commands.end()) << "so were the friends";
    EXPECT_NE(std::find(commands.begin(), commands.end(), "frndinfo"), commands.end()) << "the visit asked for the record";
    EXPECT_NE(output.find("[HUD] Visiting Mira Hill (9001)"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(shots / "panel.png"));
    // The switch runs behind the loading curtain, which opens on the neighbour's farm.
    const std::size_t shown = output.find("[MapLoaderView] Show Map Loader");
    ASSERT_NE(shown, std::string::npos) << output;
    EXPECT_NE(output.find("[MapLoaderView] Hide Map Loader", shown), std::string::npos) << output;

    // Leaving the own farm for the neighbour's is announced with both owners.
    const std::vector<engine::json::Value> switches = FarmScriptRun::Sent(_server, "change_area");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].value("from_area", ""), "1");
    EXPECT_EQ(switches[0].value("to_uid", ""), "9001") << switches[0].dump();
    EXPECT_NE(switches[0].value("from_uid", ""), "9001");
}

// With no window open, the back key folds the panel before anything else, and
// on a neighbour's farm it takes the player home; only there does it ask to quit.
TEST_F(FriendsPanelScriptTest, TheBackKeyFoldsThePanelAndTakesAVisitorHome)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui buttons/friendsButton\nwait 1.5\n"
        "key Escape\nwait 1.5\n"
        "tap-ui buttons/friendsButton\nwait 1.5\n"
        "tap-ui Friends/inactiveBookmarks/0\nwait 1\n"
        "tap-ui FriendItemView/button\nwait 0.5\n"
        "tap-ui GoToFriendPanel/btnToFarm\nwait 6\n"
        "key Escape\nwait 1\nwait-loaded\nwait 3\n"
        "key Escape\nwait 2\ncheck-window ExitWindow\nquit\n",
        150, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> switches = FarmScriptRun::Sent(_server, "change_area");
    ASSERT_EQ(switches.size(), 2u) << output;
    EXPECT_EQ(switches[0].value("to_uid", ""), "9001");
    EXPECT_EQ(switches[1].value("from_uid", ""), "9001") << switches[1].dump();
    EXPECT_NE(switches[1].value("to_uid", ""), "9001");
}

} // namespace

namespace {

class FriendsBookmarkScriptTest : public ::testing::Test {
protected:
    FriendsBookmarkScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"friends_bookmark"};
};

TEST_F(FriendsBookmarkScriptTest, TheFriendsBookmarkListsTheFriendsTheServerAnswered)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_friends_bookmark";
    std::filesystem::create_directories(shots);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui buttons/friendsButton\nwait 1.5\n"
        "tap-ui Friends/inactiveBookmarks/0\nwait 0.5\n"
        "tap-ui Friends/inactiveBookmarks/1\nwait 1\n"
        "screenshot " + (shots / "friends.png").string() + "\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto friends = std::find(commands.begin(), commands.end(), "frnd");
    ASSERT_NE(friends, commands.end()) << "the friends were asked for";
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "frnd"), 1) << "the panel reuses the start-up's load";
    EXPECT_LT(std::find(commands.begin(), commands.end(), "nghbrs") - commands.begin(), friends - commands.begin())
        << "the neighbours come first";
    EXPECT_TRUE(std::filesystem::exists(shots / "friends.png"));
}

} // namespace

namespace {

class NeighbourAlarmsScriptTest : public ::testing::Test {
protected:
    NeighbourAlarmsScriptTest() { _server.Start({{"--scenario", "account-neighbour-alarms"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"neighbour_alarms"};
};

// Each neighbour's card marks where that neighbour needs help: Mira's farm and
// zoo, Oleg's estate; the go-to panel's buttons carry the same marks.
TEST_F(NeighbourAlarmsScriptTest, TheNeighboursCardsMarkWhereTheyNeedHelp)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_neighbour_alarms";
    std::filesystem::create_directories(shots);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui buttons/friendsButton\nwait 1.5\n"
        "tap-ui Friends/inactiveBookmarks/0\nwait 1\n"
        // A hidden mark is not in sight: each path finds the one card that shows it.
        "wait-ui FriendItemView/button/userContent/UserView/farmAlarm\n"
        "wait-ui FriendItemView/button/userContent/UserView/zooAlarm\n"
        "wait-ui FriendItemView/button/userContent/UserView/estateAlarm\n"
        "screenshot " + (shots / "cards.png").string() + "\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shots / "cards.png"));
}

} // namespace
