// The built client against the development server on the stock sample: on
// the story island a long press on the bush (cell 4 6) opens its bubble with
// the first item it gives out, the shovel, and how many are left; the press
// clears nothing.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(StoryJungleInfoScriptTest, ALongPressOnABushShowsTheItemItGivesAndClearsNothing)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-jungle-info.png";
    std::filesystem::remove(shot);
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run{"story-jungle-info"};
    std::string output;
    const std::string script = "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
                               "drag-cells 4 6 4 6 1.5\n"
                               "wait-text BubbleStoryItemInfo/innerContent/textTop Shovel\n"
                               "wait-text BubbleStoryItemInfo/innerContent/textBot Left 1\n"
                               "screenshot " + shot.string() + "\nwait 1\nquit\n";
    ASSERT_EQ(run.Play(server, script, 60, output), 0) << output;

    EXPECT_TRUE(FarmScriptRun::Sent(server, "story_object_remove").empty()) << output;
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
