// The built client against the development server on the sample scenario
// "story-signpost", played by an input script as the README tells: a signpost
// on the story island (cell 6 4) runs its click script on a tap, in which the
// farmer says a line in the HUD's speech bubble and walks to it; the script takes the tap, so the signpost, which costs no
// energy, is not cleared and stays in the player's record.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int SIGNPOST_ISLAND = 101;
constexpr int SIGNPOST_OBJECT = 7;

TEST(StorySignpostScriptTest, ATapOnTheSignpostRunsItsScriptAndLeavesItStanding)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-signpost.png";
    std::filesystem::remove(shot);
    // As the README starts it: "FARM_SCENARIO=NAME scripts/run".
    DevServerProcess server;
    server.Start({{"--scenario", "story-signpost"}, {}});
    const FarmScriptRun run{"story-signpost"};
    std::string output;
    const std::string script = "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
                               "tap-cell 6 4\nwait-text monologueWindow/Text The old mill is this way.\nwait 5\nscreenshot " + shot.string() + "\nquit\n";
    ASSERT_EQ(run.Play(server, script, 60, output, {"--log-level", "debug"}), 0) << output;

    EXPECT_EQ(output.find("No monologue template"), std::string::npos) << output;
    EXPECT_NE(output.find("run command npc_goto"), std::string::npos) << "the farmer was not sent to the signpost";
    EXPECT_TRUE(FarmScriptRun::Sent(server, "story_object_remove").empty()) << output;
    engine::json::Value record = FarmScriptRun::SavedRecord(server);
    bool standing = false;
    for (const engine::json::Value& row : record["maps"][std::to_string(SIGNPOST_ISLAND)]["map"]) {
        standing = standing || row[0] == SIGNPOST_OBJECT;
    }
    EXPECT_TRUE(standing) << record["maps"].dump();
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
