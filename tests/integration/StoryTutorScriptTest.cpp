// The built client against the development server, played by an input script:
// the sample scenario "story-tutorial", the first story island with a quest of
// one task and its tutorial not seen ("st_tut" unset). The player goes to the
// island from the HUD's map button and its pin and opens the quests screen
// from the HUD (the quest starts unannounced behind the loading curtain): a
// hand points at the task's help button. Only finishing the island's tutorial
// task stores the tutorial as seen, so the flag stays unset. A screenshot of
// the hand is kept for a person to look at.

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
};

TEST_F(StoryTutorScriptTest, TheIslandsQuestScreenShowsAHandOnTheTasksHelp)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-tutor-hand.png";
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\nwait 2\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                               "wait 6\n"
                               "tap-ui QuestsIcon/button\nwait-ui TutorHand\nwait 1\n"
                               "screenshot " + shot.string() + "\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 150, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_NE(output.find("Started tutor: StoryTutor"), std::string::npos) << output;
    const engine::json::Value flash = FarmScriptRun::SavedRecord(_server)["flash"];
    EXPECT_EQ(flash.value("st_tut", 0), 0) << flash.dump();
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
