// The built client against the development server, played by input scripts:
// the sample player's first farm quest is finished on the server (its
// control endpoint), and on the next start the HUD's quests icon opens the
// quest list on it (captioned from the localisation); its
// reward is taken there, and the server pays it
// ("questrwrd2"). A screenshot shows the list. A player with a single quest
// ("quests-single") gets its details from the icon while it is unfinished,
// and the list, where the reward is taken, once it is done.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class FarmQuestsScriptTest : public ::testing::Test {
protected:
    FarmQuestsScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"farm-quests"};
};

TEST_F(FarmQuestsScriptTest, AQuestFinishedOnTheServerIsCollectedFromTheHudsQuests)
{
    std::string output;
    ASSERT_EQ(_run.Play(_server, "wait-loaded\nquit\n", 120, output), 0) << output;
    const std::string uid = FarmScriptRun::SavedRecord(_server)["info"].value("uid", "");
    ASSERT_FALSE(uid.empty());
    const auto finished = devserver_wire::Post(_server.HttpPort(), "/devserver/quest_progress",
        devserver_wire::Json{{"uid", uid}, {"quest", 1}, {"task", 1}, {"progress", 2}}.dump());
    ASSERT_EQ(finished.Status, 200u) << finished.Body;

    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_quests";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "quests.png";
    std::filesystem::remove(shot);
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        // The quests icon reads the localised caption, not its template's.
        "wait-text panelLeft/Viewport/ScrollContent/QuestsIcon/button/caption Tasks\n"
        "tap-ui QuestsIcon/button\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui fullRectButton\nwait 3\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "questrwrd2"), 1) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_TRUE(record["quests2"]["1"].value("end", false)) << record["quests2"].dump();
    EXPECT_FALSE(record["quests2"]["2"].value("end", false)) << "only the finished quest pays";
    EXPECT_EQ(record["items"].value("1", 0), 1600) << "the quest's 100 coins";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(FarmSingleQuestScriptTest, TheIconOpensTheOnlyQuestsDetailsUntilItIsDoneThenTheListToTakeItsReward)
{
    DevServerProcess server;
    server.Start({{"--scenario", "quests-single"}, {}});
    FarmScriptRun run("farm-single-quest");
    std::string output;
    // Only an active face of the screen is in sight: the details' title shows, the list's does not.
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 1\ntap-ui QuestsIcon/button\n"
                  "wait-text questInfoPart/swipeArea/content/txtTitle Feed for the hens\nwait 0.5\nquit\n",
                  120, output),
        0)
        << output;
    const std::string uid = FarmScriptRun::SavedRecord(server)["info"].value("uid", "");
    const auto finished = devserver_wire::Post(server.HttpPort(), "/devserver/quest_progress",
        devserver_wire::Json{{"uid", uid}, {"quest", 1}, {"task", 1}, {"progress", 2}}.dump());
    ASSERT_EQ(finished.Status, 200u) << finished.Body;

    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 1\ntap-ui QuestsIcon/button\nwait-text questListPart/title Feed for the hens\n"
                  "tap-ui fullRectButton\nwait 3\nquit\n",
                  120, output),
        0)
        << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "questrwrd2"), 1) << output;
}

} // namespace
