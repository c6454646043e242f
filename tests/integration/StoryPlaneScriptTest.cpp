// The built client against the development server on the sample scenario
// "story-plane", played by an input script as the README tells: a cargo plane
// on the story island (cells 6..7 x 4..5) shows its attention bubble while
// the bought energy slot's contract can start on the shovel held; a tap on the
// plane or on its bubble opens the energy processing, whose Start sends the
// contract to the server.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int PLANE_ISLAND = 101;

TEST(StoryPlaneScriptTest, ThePlaneOrItsBubbleOpensTheEnergyProcessingWhoseStartReachesTheServer)
{
    struct Case {
        const char* Name;
        const char* Tap;
    };
    for (const Case& c : {Case{"bubble", "tap-ui InfoBubble"}, Case{"plane", "tap-cell 7 5"}}) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path shot = std::filesystem::temp_directory_path() / (std::string("story-plane-") + c.Name + ".png");
        std::filesystem::remove(shot);
        const std::string script = std::string("wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\n"
                                               "tap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
                                               "wait-ui InfoBubble\nwait 1\n")
            + c.Tap + "\nwait 1.5\nwait-ui Panel/slots/slot1/startCollectButton\nscreenshot " + shot.string() + "\n"
            + "tap-ui slot1/startCollectButton\nwait 2\nquit\n";
        // A fresh player each time, with the shovel the contract takes.
        // As the README starts it: "FARM_SCENARIO=NAME scripts/run".
        DevServerProcess server;
        server.Start({{"--scenario", "story-plane"}, {}});
        const FarmScriptRun run{"story-plane"};
        std::string output;
        ASSERT_EQ(run.Play(server, script, 90, output), 0) << output;

        const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "story_energy_start_contract");
        ASSERT_EQ(sent.size(), 1u) << output;
        EXPECT_EQ(sent[0].value("id", 0), PLANE_ISLAND);
        EXPECT_EQ(sent[0].value("sid", 0), 1);
        EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
    }
}

} // namespace
