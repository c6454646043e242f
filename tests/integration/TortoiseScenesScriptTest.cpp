// The built client against the development server, played by an input
// script: the sport camp event's window after loading, at the two steps that
// play a scene on their own. With the first task done on its island the
// wheel scene plays and leaves the first reward to take; with the fifth
// reward taken the coach and the player say goodbye, the event ends on the
// server and only then is it stored as ended.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int CAMP_OFFER = 1630;

// The event's steps as the client stores them, in the order it sent them, each once.
std::vector<int> StoredSteps(const DevServerProcess& server)
{
    std::vector<int> steps;
    for (auto call : FarmScriptRun::Sent(server, "flash")) {
        if (!call["sett"].contains("meta4_tutor")) {
            continue;
        }
        const int step = call["sett"].value("meta4_tutor", 0);
        if (steps.empty() || steps.back() != step) {
            steps.push_back(step);
        }
    }
    return steps;
}

class TortoiseScenesScriptTest : public ::testing::Test {
protected:
    // Plays the script on the scenario's farm; the run must end well and raise no unhandled failure.
    void Play(const std::string& scenario, const std::string& script)
    {
        _server.Start({{"--scenario", scenario}, {}});
        std::string output;
        const int status = _run.Play(_server, script, 90, output);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"tortoise-scenes"};
};

} // namespace

TEST_F(TortoiseScenesScriptTest, TheDoneTasksSceneLeadsToItsRewardWhoseTakeEndsTheTask)
{
    ASSERT_NO_FATAL_FAILURE(Play("story-tortoise-wheel",
        "wait-loaded\nwait-ui StoryOfferMeta4Window\nwait 6\ntap-ui rewardTab\nwait 1\ntap-ui takeButton\n"
        "wait-ui StoryOfferMeta4RewardWindow\nwait 1\ntap-ui okbButton\nwait 2\nquit\n"));

    // The task found done moves the event to its scene; the scene's end to the reward; the take to the task's end.
    EXPECT_EQ(StoredSteps(_server), (std::vector<int>{12, 13, 14}));
    const auto ended = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_EQ(ended[0]["aid"], CAMP_OFFER);
    EXPECT_EQ(ended[0]["task"], 1);
}

TEST_F(TortoiseScenesScriptTest, TheFarewellEndsTheEventOnTheServerBeforeItIsStoredAsEnded)
{
    ASSERT_NO_FATAL_FAILURE(Play("story-tortoise-final",
        "wait-loaded\nwait-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 1\nwait-ui btnContinue\nwait 1\n"
        "tap-ui btnContinue\nwait 3\nquit\n"));

    ASSERT_EQ(FarmScriptRun::Sent(_server, "story_action_end").size(), 1U);
    EXPECT_EQ(StoredSteps(_server), (std::vector<int>{60}));
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto end = std::find(commands.begin(), commands.end(), "story_action_end");
    const auto lastFlash = std::find(commands.rbegin(), commands.rend(), "flash");
    ASSERT_NE(lastFlash, commands.rend());
    EXPECT_LT(end - commands.begin(), commands.rend() - lastFlash - 1) << "stored as ended only on the server's answer";
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("meta4_tutor", 0), 60);
}
