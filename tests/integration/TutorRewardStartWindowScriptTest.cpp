// The built client against the development server, played by an input
// script: the player's start-up window list names the sample tutorial reward
// offer 1441, so its window opens once the farm has loaded; Escape closes it,
// which takes the reward: one "actionrwrs" of the offer on the wire and its
// 250 coins and 5 crystals in the saved record. A screenshot shows the window.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int TUTOR_REWARD_OFFER = 1441;

class TutorRewardStartWindowScriptTest : public ::testing::Test {
protected:
    TutorRewardStartWindowScriptTest()
    {
        _server.Start({{"--scenario", "offers-tutor-reward"}, {}});
        const devserver_wire::Json items = ReadDataFile(_server.DataFolder() / "player.json")["items"];
        _coins = items.value("1", 0);
        _crystals = items.value("2", 0);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"tutor-reward-start"};
    int _coins = 0;
    int _crystals = 0;
};

TEST_F(TutorRewardStartWindowScriptTest, TheStartUpWindowOpensAndItsCloseTakesTheRewardOnce)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "tutor-reward-start.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        "wait-ui OfferTutorRewardWindow\n"
        "wait 1\nscreenshot " + shot.string() + "\n"
        "key Escape\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), TUTOR_REWARD_OFFER);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("1", -1), _coins + 250);
    EXPECT_EQ(record["items"].value("2", -1), _crystals + 5);
}

} // namespace
