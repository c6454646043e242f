// The built client against the development server, played by an input
// script: the HUD's airship button taps the sample farm's airship, which opens the fair, whose first-visit
// tutorial is clicked through; a box is loaded and the airship sent
// ("fair2goodssend"). Screenshots of the loading and the rating tabs are left
// in the temporary folder.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class AirshipFairScriptTest : public ::testing::Test {
protected:
    AirshipFairScriptTest()
    {
        // The sample's offer and event icons stay off the farm, and its PvP contest, which would
        // take the airship's tap, is over: the fair runs alone, on its first visit.
        _server.Start({{"--scenario", "attractions-fair-tutorial"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"airship"};
};

TEST_F(AirshipFairScriptTest, ATapOnTheAirshipOpensTheFairWhoseTutorialLeadsToALoadedSend)
{
    const auto folder = std::filesystem::temp_directory_path();
    const std::filesystem::path loading = folder / "airship-loading.png";
    const std::filesystem::path rating = folder / "airship-rating.png";
    std::filesystem::remove(loading);
    std::filesystem::remove(rating);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\n"
        // The tutorial's first page shows; three taps turn to the others and the fourth ends it.
        "tap-ui _tutor\nwait 0.5\ntap-ui _tutor\nwait 0.5\ntap-ui _tutor\nwait 0.5\n"
        "tap-ui _tutor\nwait 1\n"
        "tap-ui loadingPanel/buttonPlus\nwait 0.3\ntap-ui loadingPanel/buttonPlus\nwait 1.5\nscreenshot " + loading.string() + "\n"
        "tap-ui _sendButton\nwait 3\ntap-ui tab2\nwait 2\nscreenshot " + rating.string() + "\nwait 0.5\nquit\n",
        90, output, {"--seed", "5", "--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : AirshipWindow"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "fair2goodssend"), 1) << ::testing::PrintToString(commands);
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "fair2goodssend");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dump().find("\"cnt\":2") != std::string::npos, true) << sent[0].dump();
    EXPECT_TRUE(std::filesystem::exists(loading));
    EXPECT_TRUE(std::filesystem::exists(rating));
}

} // namespace
