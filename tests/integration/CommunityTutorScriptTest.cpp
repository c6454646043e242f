// The built client against the development server, played by an input script:
// the sample scenario "buildings-community-tutorial", the community house
// still to build and its tutorial not seen. After loading the farmer stands
// beside the house thinking aloud under a hand on it; the player taps the
// house, whose buy-building window ends the first part: the server keeps
// "tutor_community" and not yet the second part's key. A screenshot of the
// thought and the hand is kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CommunityTutorScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=buildings-community-tutorial scripts/run".
    CommunityTutorScriptTest() { _server.Start({{"--scenario", "buildings-community-tutorial"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"community-tutor"};
};

TEST_F(CommunityTutorScriptTest, TheFarmerPointsAtTheUnbuiltHouseUntilItsWindowOpens)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "community-tutor-thought.png";
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\n"
                               "wait-text BubbleThoughts/text Farmers meet at the community house. Tap it to join them.\n"
                               "wait 2\nscreenshot " + shot.string() + "\n"
                               "tap-object Community\nwait-ui NeedBuyWindow\nwait 1\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value flash = FarmScriptRun::SavedRecord(_server)["flash"];
    EXPECT_EQ(flash.value("tutor_community", 0), 1) << "the house's window ends the first part";
    EXPECT_EQ(flash.value("tutor_community2", 0), 0) << "the second part waits for the house to grow";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
