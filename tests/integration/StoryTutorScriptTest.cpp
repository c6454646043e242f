// The built client against the development server, played by an input script:
// the sample scenario "story-tutorial", the first story island with a quest of
// one task and its tutorial not seen ("st_tut" unset). The player goes to the
// island from the HUD's map button and its pin and opens the quests screen
// from the HUD (the quest starts unannounced behind the loading curtain): a
// hand points at the task's help button. Only finishing the island's tutorial
// task stores the tutorial as seen, so the flag stays unset until the player
// breaks the stone: then the hand is gone and "st_tut" reaches the server.
// A screenshot of the hand is kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class StoryTutorScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=story-tutorial scripts/run".
    StoryTutorScriptTest() { _server.Start({{"--scenario", "story-tutorial"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"story-tutor"};

    static std::string OpenTheIslandsQuests()
    {
        return "wait-loaded\nwait 2\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
               "wait 6\n"
               "tap-ui QuestsIcon/button\nwait-ui TutorHand\nwait 1\n";
    }

    // Plays the script with the tutorial started and answers the stored
    // "st_tut", or -1 when the script failed.
    int StoredTutorFlagAfter(const std::string& script)
    {
        std::string output;
        const int status = _run.Play(_server, script, 150, output);
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find("Started tutor: StoryTutor"), std::string::npos) << output;
        if (status != 0) {
            return -1;
        }
        return FarmScriptRun::SavedRecord(_server)["flash"].value("st_tut", 0);
    }
};

TEST_F(StoryTutorScriptTest, TheIslandsQuestScreenShowsAHandOnTheTasksHelp)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-tutor-hand.png";
    std::filesystem::remove(shot);
    EXPECT_EQ(StoredTutorFlagAfter(OpenTheIslandsQuests() + "screenshot " + shot.string() + "\nquit\n"), 0);
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

TEST_F(StoryTutorScriptTest, BreakingTheStoneEndsTheTutorialForGood)
{
    // The hand's Go button leads to the stone; breaking it (its price shows at
    // the first tap, the second breaks it) finishes the island's tutorial
    // task, which stores the tutorial as seen.
    EXPECT_EQ(StoredTutorFlagAfter(OpenTheIslandsQuests() + "tap-ui TutorHand\nwait 2\ntap-cell 8 8\nwait 1\ntap-cell 8 8\n"
                                                            "wait-ui getRewards\nwait 1\nquit\n"),
        1);
}

} // namespace
