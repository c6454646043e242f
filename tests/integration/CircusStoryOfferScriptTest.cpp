// The built client against the development server, played by an input
// script: the sample farm's circus offer, whose first task's island is done
// and whose items the player holds. The player opens the circus from its HUD
// icon, follows the give hint to the tasks tab, gives the items and takes the
// reward decoration the arena presents. Giving the last task's items ends the
// show in the window and opens the training base on the racing animal it won.
// Short of the items, the give button opens the missing-resources alert,
// whose purchase gives them by itself. With every task done, the icon ends
// the circus on the server instead of opening it.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int CIRCUS_OFFER = 911;
// The first task asks two wheat.
constexpr int WHEAT = 10;
constexpr int WHEAT_GIVEN = 2;
// The first task's decoration.
constexpr int BENCH = 400;
// The last task's story: the second task asks two corn, and the show's final
// reward is the ticket of a racing zebra, Stripey.
constexpr int LAST_TASK = 2;
constexpr int ZEBRA_TICKET = 1943;

// A development server of its own started on a circus scenario, and the client played on it.
class CircusScriptFixture : public ::testing::Test {
protected:
    CircusScriptFixture(const std::string& name, const std::string& scenario) : _run(name)
    {
        _server.Start({{"--scenario", scenario}, {}});
    }

    // The script played until it quits: the exit status, with the client's log in `_output`.
    int Play(const std::string& script, int seconds, const std::vector<std::string>& arguments = {})
    {
        return _run.Play(_server, script, seconds, _output, arguments);
    }
    // The items the scenario's player starts with, before the client has played.
    engine::json::Value StartingItems() const { return ReadDataFile(_server.DataFolder() / "player.json")["items"]; }

    DevServerProcess _server;
    FarmScriptRun _run;
    std::string _output;
};

class CircusStoryOfferScriptTest : public CircusScriptFixture {
protected:
    // The first task rewards the decoration; the circus tutorial, which would
    // take the window first, is seen.
    CircusStoryOfferScriptTest() : CircusScriptFixture("circus-story-offer", "story-circus-decor")
    {
        _wheat = StartingItems().value(std::to_string(WHEAT), 0);
    }

    int _wheat = 0;
};

// The player's way into the circus from its HUD icon, on the arena tab.
const std::string OPEN_THE_CIRCUS = "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "StoryOfferIconCircus")
    + "wait-ui StoryOfferCircusWindow\nwait 2\n";

TEST_F(CircusStoryOfferScriptTest, TheItemsGivenEndTheTaskAndTheArenaPresentsItsDecoration)
{
    const std::filesystem::path arena = std::filesystem::temp_directory_path() / "farm-circus-arena.png";
    const std::filesystem::path reward = std::filesystem::temp_directory_path() / "farm-circus-reward.png";
    std::filesystem::remove(arena);
    std::filesystem::remove(reward);
    const int status = Play(
        OPEN_THE_CIRCUS + "screenshot " + arena.string() + "\n"
        "tap-ui Bookmarks/tasks\nwait 2\n"
        "tap-ui bubble/btnContinue\nwait 2\n"
        "tap-ui PanelContainer/BtnGive\nwait 6\n"
        "wait-ui NewDecorRewardWindow\nscreenshot " + reward.string() + "\n"
        "tap-ui Panel/BtnOk\nwait 3\nquit\n",
        120, {"--size", "1280x1600"});
    ASSERT_EQ(status, 0) << _output;

    const auto sent = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(sent.size(), 1U) << _output;
    EXPECT_EQ(sent[0]["aid"], CIRCUS_OFFER);
    EXPECT_EQ(sent[0]["task"], 1);
    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"][std::to_string(CIRCUS_OFFER)]["task"]["1"]["status"], "end");
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), 0), _wheat - WHEAT_GIVEN) << "the items given are taken";
    EXPECT_EQ(record["store"].value(std::to_string(BENCH), 0), 1) << "the decoration waits in the storage";
    EXPECT_TRUE(std::filesystem::exists(arena));
    EXPECT_TRUE(std::filesystem::exists(reward)) << "the reward decoration is presented";
    EXPECT_EQ(_output.find("Unhandled rejection"), std::string::npos) << _output;
}

// Played at both screen sizes: the tasks tab's strip and the tabs are checked as drawn.
class CircusLastTaskScriptTest : public CircusScriptFixture, public ::testing::WithParamInterface<std::string> {
protected:
    CircusLastTaskScriptTest() : CircusScriptFixture("circus-last-task", "story-circus-last-task") {}
};

TEST_P(CircusLastTaskScriptTest, TheLastTaskGivenEndsTheShowAndOpensTheTrainingBaseOnTheWonAnimal)
{
    const int status = Play(
        OPEN_THE_CIRCUS
            + "check-window StoryOfferCircusWindow\n"
              "tap-ui Bookmarks/tasks\nwait 2\ncheck-window StoryOfferCircusWindow\n"
              "tap-ui PanelContainer/BtnGive\nwait-ui NewDecorRewardWindow\nwait 1\ntap-ui Panel/BtnOk\n"
              "wait-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 2\nwait-ui btnContinue\ntap-ui btnContinue\n"
              "wait-text sportTitleField Stripey\nquit\n",
        120, {"--size", GetParam()});
    ASSERT_EQ(status, 0) << _output;

    const auto given = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(given.size(), 1U) << _output;
    EXPECT_EQ(given[0]["task"], LAST_TASK);
    const auto ended = FarmScriptRun::Sent(_server, "story_action_end");
    ASSERT_EQ(ended.size(), 1U) << _output;
    EXPECT_EQ(ended[0]["id"], CIRCUS_OFFER);
    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"][std::to_string(CIRCUS_OFFER)]["id"], 0) << "the offer is over";
    EXPECT_EQ(record["items"].value(std::to_string(ZEBRA_TICKET), 0), 1) << "the final reward";
    const std::size_t closed = _output.find("[winClose] win : StoryOfferCircusWindow");
    ASSERT_NE(closed, std::string::npos) << _output;
    EXPECT_LT(closed, _output.find("[winOpen] win : TrainingBaseWindow")) << "the window closes before the training base opens";
    EXPECT_EQ(_output.find("Unhandled rejection"), std::string::npos) << _output;
}

INSTANTIATE_TEST_SUITE_P(Screens, CircusLastTaskScriptTest, ::testing::Values("1280x720", "1024x768"),
    [](const ::testing::TestParamInfo<std::string>& info) { return "at" + info.param; });

class CircusTaskShortScriptTest : public CircusScriptFixture {
protected:
    CircusTaskShortScriptTest() : CircusScriptFixture("circus-task-short", "story-circus-task-short") {}
};

TEST_F(CircusTaskShortScriptTest, AShortageOpensTheAlertWhosePurchaseGivesTheTasksItemsByItself)
{
    // The second task asks fourteen wheat; the player holds twelve, and one crystal buys one.
    constexpr int SHORT_WHEAT = 2;
    constexpr int ASKED_WHEAT = 14;
    const engine::json::Value before = StartingItems();
    const int status = Play(
        OPEN_THE_CIRCUS
            + "tap-ui Bookmarks/tasks\nwait 2\ntap-ui PanelContainer/BtnGive\n"
              "wait-ui buttonNeedPrice\nwait 1\ncheck-window ResourcesAlertWindow\n"
              "tap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait-ui NewDecorRewardWindow\nquit\n",
        120, {"--size", "1024x768"});
    ASSERT_EQ(status, 0) << _output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto bought = std::find(commands.begin(), commands.end(), "itembuy");
    ASSERT_NE(bought, commands.end()) << ::testing::PrintToString(commands);
    EXPECT_NE(std::find(bought, commands.end(), "story_action_task_end"), commands.end())
        << "the task is given after the purchase: " << ::testing::PrintToString(commands);
    const auto given = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(given.size(), 1U) << _output;
    EXPECT_EQ(given[0]["task"], LAST_TASK);
    const auto record = FarmScriptRun::SavedRecord(_server);
    const std::string wheat = std::to_string(WHEAT);
    EXPECT_EQ(record["items"].value(wheat, -1), before.value(wheat, 0) + SHORT_WHEAT - ASKED_WHEAT);
    EXPECT_EQ(record["items"].value("2", -1), before.value("2", 0) - SHORT_WHEAT) << "a crystal a wheat";
    EXPECT_NE(_output.find("target : StoryOfferCircusWindow"), std::string::npos) << "the alert's log names the circus";
}

// Both tasks were handed in; the final reward is twelve crystals.
class CircusEventEndScriptTest : public CircusScriptFixture {
protected:
    CircusEventEndScriptTest() : CircusScriptFixture("circus-event-end", "story-circus-done") {}
};

TEST_F(CircusEventEndScriptTest, TheIconOfACircusWithEveryTaskDoneEndsItOnTheServerAndOpensNoWindow)
{
    const int crystals = StartingItems().value("2", 0);
    const int status = Play("wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "StoryOfferIconCircus") + "wait 3\nquit\n", 90);
    ASSERT_EQ(status, 0) << _output;

    const auto ended = FarmScriptRun::Sent(_server, "story_action_end");
    ASSERT_EQ(ended.size(), 1U) << _output;
    EXPECT_EQ(ended[0]["id"], CIRCUS_OFFER);
    EXPECT_EQ(_output.find("[winOpen] win : StoryOfferCircusWindow"), std::string::npos) << _output;
    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"][std::to_string(CIRCUS_OFFER)]["id"], 0) << "the offer is over";
    EXPECT_EQ(record["items"].value("2", 0), crystals + 12) << "the final reward";
}

} // namespace
