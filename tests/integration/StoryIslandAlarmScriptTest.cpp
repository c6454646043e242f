// The sample scenario "story-work-ready": a workbench on the story island
// holds a finished contract when the game loads, and the server sends no alarm
// for it. Once the player has been on the island, its pin on the story map
// calls for the player's return.

#include "integration/FarmScriptRun.h"

#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(StoryIslandAlarmScriptTest, WorkFinishedOnTheIslandAtLoadMarksItsPinOnceThePlayerHasBeenThere)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-work-ready.png";
    std::filesystem::remove(shot);
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("story-work-ready",
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\n"
        "tap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-ui btnMap\n"
        "wait-ui story_chapter_1/buttons/pin_1/alarm\nwait 1\n"
        "screenshot " + shot.string() + "\nquit\n",
        60);

    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
