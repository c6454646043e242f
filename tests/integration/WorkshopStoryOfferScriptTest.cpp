// The built client against the development server, played by an input
// script: the workshop event with every task taken and the zoo's entrance on
// the farm. The event's icon then opens no window: the camera goes to the
// zoo's entrance and a hand points at it, where the event goes on (no hand
// shows on this farm before the tap). And the workshop's opening lesson on a
// farm where it is the one story offer: after the balloon's scene its window
// opens on the master's welcome and the first task's lines, and ends on the
// first island's line with a button that only closes it. With the first
// task's reward waiting, the story map's island pin opens the workshop's
// window to take it instead of the island. On a farm where the workshop
// stands, past its lesson, a waiting reward opens the window after loading;
// taking it ends the task on the server. Entering the zoo with every task
// taken, the player tells the master the work is done while the event ends on
// the server; then a finger points at the lemurs' aviary, ready to unlock.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include "engine/json/Value.h"

#include <string>
#include <vector>

namespace {

TEST(WorkshopStoryOfferScriptTest, WithEveryTaskTakenTheIconPointsAtTheZoosEntrance)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("workshop-done",
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "StoryOfferIconMeta1")
            + "wait-ui TutorHand/hand\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_EQ(played.Output.find("[winOpen] win : StoryOfferMeta1Window"), std::string::npos) << played.Output;
}

TEST(WorkshopStoryOfferScriptTest, AtTheZooTheEndTalksEndsTheEventAndPointsAtTheLemursAviary)
{
    DevServerProcess server;
    server.Start({{"--scenario", "workshop-done"}, {}});
    const FarmScriptRun farm("workshop-end-zoo");
    std::string script = "wait-loaded\nwait 1\ntap-cell 19 68\n";
    for (int line = 0; line < 2; ++line) {
        script += "wait-ui btnContinue\nwait 2\ntap-ui btnContinue\n";
    }
    script += "wait-ui FingerBubble\nwait 1\nquit\n";
    std::string output;
    ASSERT_EQ(farm.Play(server, script, 90, output), 0) << output;
    EXPECT_EQ(FarmScriptRun::Sent(server, "story_action_end").size(), 1U) << output;
    const engine::json::Value flash = FarmScriptRun::SavedRecord(server)["flash"];
    EXPECT_EQ(flash.value("meta1_end_zoo_tutor", 0), 1);
    EXPECT_EQ(flash.value("zoo_a_t", 0), 1);
    EXPECT_EQ(output.find("AviaryMapObject not found"), std::string::npos) << output;
}

TEST(WorkshopStoryOfferScriptTest, TheOpeningLessonEndsOnTheFirstIslandsLineAndItsButtonCloses)
{
    const std::string script = "wait-loaded\nwait-ui DialogueWindow\nwait 1\ntap-ui bubble/btnContinue\n"
                               "wait-ui DialogueWindow\nwait 1\ntap-ui bubble/btnContinue\n"
                               "wait-text infoLabel Finish the island of task 1 to earn the master's reward.\n"
                               "wait-ui TutorHand/hand\nwait 1\ncheck-window StoryOfferMeta1Window\n"
                               "tap-ui gotoButton\nwait 2\nquit\n";
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("workshop-tutorial", script, 90);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_NE(played.Output.find("[winClose] win : StoryOfferMeta1Window"), std::string::npos) << played.Output;
    EXPECT_EQ(played.Flash.value("meta1_before_tutor", 0), 1) << "the lesson's first step is stored";
}

TEST(WorkshopStoryOfferScriptTest, AWaitingRewardTakesTheIslandPinsTapToTheWorkshopsWindow)
{
    const std::string script = "wait-loaded\nwait 2\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                               "wait-text gotoButton Take\nwait 1\ncheck-window StoryOfferMeta1Window\nquit\n";
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("workshop", script, 60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_EQ(played.Output.find("island_101.json"), std::string::npos) << "the island does not load: " << played.Output;
}

TEST(WorkshopStoryOfferScriptTest, AfterLoadingAWaitingRewardOpensTheWindowWhereItIsTaken)
{
    DevServerProcess server;
    server.Start({{"--scenario", "workshop-return"}, {}});
    const FarmScriptRun farm("workshop-return");
    const std::string script = "wait-loaded\nwait-text gotoButton Take\nwait 1\ncheck-window StoryOfferMeta1Window\n"
                               "tap-ui gotoButton\nwait-ui StoryOfferWorkshopRewardWindow\nwait 1\nquit\n";
    std::string output;
    ASSERT_EQ(farm.Play(server, script, 60, output), 0) << output;
    const std::vector<engine::json::Value> ended = FarmScriptRun::Sent(server, "story_action_task_end");
    ASSERT_EQ(ended.size(), 1U) << output;
    EXPECT_EQ(ended[0].value("task", 0), 1);
}

} // namespace
