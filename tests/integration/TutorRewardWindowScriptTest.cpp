// The built client against the development server, played by an input script:
// the start-up window list names the sample farm's tutorial reward offer
// (1441), so its window opens once the farm has loaded; Escape closes it,
// which claims the reward once ("actionrwrs") and the server's copy of the
// player holds the 250 coins and 5 crystals. A screenshot shows the window.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int TUTOR_REWARD_OFFER = 1441;

class TutorRewardWindowScriptTest : public ::testing::Test {
protected:
    TutorRewardWindowScriptTest()
    {
        _server.Start();
        // The server names the start-up windows with its first answer to the player.
        const devserver_wire::Json keys{{"keys", {{"windows", {"offer:" + std::to_string(TUTOR_REWARD_OFFER)}}}}};
        devserver_wire::Post(_server.HttpPort(), "/devserver/next_answer", keys.dump());
    }

    DevServerProcess _server;
    FarmScriptRun _run{"tutor-reward"};
};

TEST_F(TutorRewardWindowScriptTest, TheStartUpWindowOpensAndEscapeTakesTheRewardOnce)
{
    const engine::json::Value before = FarmScriptRun::SavedRecord(_server);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_tutor_reward_window.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        "screenshot " + shot.string() + "\n"
        "key Escape\nwait 3\n"
        "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::Sent(_server, "actionrwrs").size(), 1U) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("1", 0), before["items"].value("1", 0) + 250);
    EXPECT_EQ(record["items"].value("2", 0), before["items"].value("2", 0) + 5);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
