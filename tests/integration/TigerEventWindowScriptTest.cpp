// The built client against the development server, played by an input
// script: the sample farm, whose sixth meta event has its first task's island
// done. The event's icon opens its window; on the rewards tab the waiting
// reward is taken, the task ends on the server and its reward is paid.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int TIGER_EVENT = 910;
constexpr int TIGER_CRYSTALS = 2;

class TigerEventWindowScriptTest : public ::testing::Test {
protected:
    TigerEventWindowScriptTest()
    {
        _server.Start();
        const devserver_wire::Json player = ReadDataFile(_server.DataFolder() / "player.json");
        _crystals = player["items"].value(std::to_string(TIGER_CRYSTALS), 0);
        _reward = player["story_actions"][std::to_string(TIGER_EVENT)]["task"]["1"]["its"].value("cnt", 0);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"tiger-event-window"};
    int _crystals = 0;
    int _reward = 0;
};

} // namespace

TEST_F(TigerEventWindowScriptTest, TheEventsIconOpensItsWindowWhoseRewardsTabTakesTheWaitingReward)
{
    const std::filesystem::path window = std::filesystem::temp_directory_path() / "farm-tiger-event-window.png";
    const std::filesystem::path rewards = std::filesystem::temp_directory_path() / "farm-tiger-event-rewards.png";
    std::filesystem::remove(window);
    std::filesystem::remove(rewards);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        + hud_offers::TapIcon("panelLeft", "OfferIconMeta6") +
        "wait-ui Panel/tabs/tabRewards\nwait 1.5\nscreenshot " + window.string() + "\n"
        "tap-ui Panel/tabs/tabRewards\nwait 1.5\nscreenshot " + rewards.string() + "\n"
        // Each reward shows a picture, its own or a stand-in named after it.
        "check-window StoryOfferMeta6Window\n"
        "tap-ui pageRewards/takeRewardButton\nwait 3\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(window));
    EXPECT_TRUE(std::filesystem::exists(rewards));

    const auto sent = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(sent.size(), 1U) << output;
    EXPECT_EQ(sent[0]["aid"], TIGER_EVENT);
    EXPECT_EQ(sent[0]["task"], 1);
    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"][std::to_string(TIGER_EVENT)]["task"]["1"]["status"], "end");
    EXPECT_EQ(record["items"][std::to_string(TIGER_CRYSTALS)], _crystals + _reward) << "the task's reward, paid once";
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "story_action_end").empty()) << "two tasks are still to come";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
