// The built client against the development server, played by an input
// script: the sample farm with a zoo story offer whose first task is active,
// after the zoo tutorial's first step. On the home farm the offer's building
// takes the story offer plot, the task is ended from the map and waited for,
// and the answer is applied; a screenshot shows the farm. Opened from its
// icon, the event's window names the event, its help is told by the zoo's
// keeper, and its go button and the unlocked aviary's notice, opened by the
// frame holding the found key, say where they lead.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int ZOO_OFFER = 700;
// The keeper's lines once every key is found.
constexpr int ZOO_CLOSING_LINES = 5;

class ZooStoryOfferScriptTest : public ::testing::Test {
protected:
    ZooStoryOfferScriptTest()
    {
        // The sample's other story offers, which would take the one plot first, are gone.
        _server.Start({{"--scenario", "story-zoo-first-task"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"zoo-story-offer"};
};

} // namespace

TEST_F(ZooStoryOfferScriptTest, TheZooTaskIsEndedFromTheHomeFarmAndItsAnswerApplied)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-zoo-story-offer.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 6\nscreenshot " + shot.string() + "\nquit\n", 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const auto sent = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(sent.size(), 1U) << "the building stands and the map chain ends the active task once\n" << output;
    EXPECT_EQ(sent[0]["aid"], ZOO_OFFER);
    EXPECT_EQ(sent[0]["task"], 1);
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "story_action_end").empty()) << "task 2 is still to come";

    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"]["700"]["task"]["1"]["status"], "end");
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}

TEST(ZooStoryOfferWindowScriptTest, TheEventsWindowsNameTheEventItsKeeperAndTheirButtons)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("story-zoo",
        "wait-loaded\n" + hud_offers::TapIcon("panelLeft", "OfferIconMeta2")
            + "wait-ui StoryOfferMeta2Window\nwait-text StoryOfferMeta2Window/Content/Panel/title Zoo\n"
              "wait-text StoryOfferMeta2Window/Content/Panel/goTo/text Go\n"
              "tap-ui frameHelp\nwait-text Meta2FrameTutor/Content/Panel/pers Zookeeper\n"
              "tap-ui Meta2FrameTutor/Content/Panel/btnClose\nwait 1\n"
              "tap-ui Items/item1/button\n"
              "wait-text Meta2AviaryOpeningWindow/Content/Panel/buttonGo/text Go\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
}

// Every task of the zoo event done and every aviary open: loading the farm
// plays the event's end in its window, the closing lines of the keeper and the player, then the
// academy's notice, and the event is ended on the server once.
TEST(ZooStoryOfferWindowScriptTest, TheEventsEndPlaysInItsWindowBeforeTheAcademyOpens)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-zoo-done"}, {}});
    FarmScriptRun run{"zoo-story-offer-end"};
    std::string script = "wait-loaded\nwait-ui StoryOfferMeta2Window\n";
    for (int line = 0; line < ZOO_CLOSING_LINES; ++line) {
        script += "wait-ui btnContinue\nwait 1\ntap-ui btnContinue\n";
    }
    script += "wait-ui Meta2AcademyOpeningWindow\nwait 1\ntap-ui buttonGo\nwait 2\nquit\n";
    std::string output;
    const int status = run.Play(server, script, 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FarmScriptRun::Sent(server, "story_action_end").size(), 1U) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(server, "story_action_task_end").empty()) << "no task was left to end";
}

// The zoo event past its first key, an aviary of its tasks open: entering the
// zoo the player and the keeper speak of it, the step moves on, and the player
// departs to the story map.
TEST(ZooStoryOfferWindowScriptTest, EnteringTheZooWithAnOpenAviaryPlaysTheKeepersLinesThenTheStoryMap)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("story-zoo-keeper-lines",
        "wait-loaded\nwait 1\ntap-cell 19 68\n"
        "wait-text txtPhrase An aviary is open in the zoo!\nwait 1.5\ntap-ui btnContinue\n"
        "wait-ui btnContinue\nwait 1.5\ntap-ui btnContinue\nwait-ui StoryMapWindow\nwait 1\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_EQ(played.Flash.value("meta2_tutor", 0), 3) << played.Output;
}
