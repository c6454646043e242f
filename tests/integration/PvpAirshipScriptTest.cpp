// The contest's loading window against the development server, its tutorial
// already seen: the HUD's airship button opens the rating, whose load button
// opens the airship; a plus puts one egg on board, the load bar grows from
// its left end, and the send button sends the egg ("fairgoodssend"); the
// capacity button buys five more places ("fairaddcpct", its first purchase
// without "k") and raises its own price.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/core/Color.h"
#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

bool IsBarGreen(const engine::Color& pixel) { return pixel.g > pixel.r + 0.2f && pixel.g > pixel.b + 0.2f; }

TEST(PvpAirshipScriptTest, OneEggOnBoardFillsTheBarFromItsLeftEndAndIsSent)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-fair-loading"}, {}});
    const FarmScriptRun run("pvp-airship-load");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "pvp-airship-load.png";
    std::filesystem::remove(shot);
    std::string output;
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PVPRatingWindow\nwait 1\n"
                  "tap-ui btnLoad\nwait-ui PVPAirshipWindow\nwait 1\ntap-ui ItemsAir0/airship/plus\nwait 1\n"
                  "screenshot " + shot.string() + "\ncheck-window PvpAirshipWindow\ntap-ui SendBtn\nwait 2\nquit\n",
                  60, output, {"--size", "1024x768"}),
        0)
        << output;
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // At 1024x768 the bar's back spans x 311 to 498 at y 233: a tenth of it is filled.
    EXPECT_TRUE(IsBarGreen(image.At(318, 233))) << "the load starts at the bar's left end";
    EXPECT_FALSE(IsBarGreen(image.At(404, 233))) << "a tenth of the bar, not its middle";
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "fairgoodssend");
    ASSERT_EQ(sent.size(), 1U) << ::testing::PrintToString(FarmScriptRun::Commands(server));
    EXPECT_EQ(sent[0]["goods"].size(), 1U) << sent[0].dump();
}

TEST(PvpAirshipScriptTest, TheCapacityButtonBuysMorePlacesAndRaisesItsPrice)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-fair-loading"}, {}});
    const FarmScriptRun run("pvp-airship-capacity");
    std::string output;
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PVPRatingWindow\nwait 1\n"
                  "tap-ui btnLoad\nwait-ui PVPAirshipWindow\nwait-text AddCapasity/text More room, price 10\n"
                  "tap-ui AddCapasity\nwait-text Capasity 0/15\nwait-text AddCapasity/text More room, price 15\nquit\n",
                  40, output),
        0)
        << output;
    EXPECT_EQ(output.find("Query Error"), std::string::npos) << output;
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "fairaddcpct");
    ASSERT_EQ(sent.size(), 1U) << ::testing::PrintToString(FarmScriptRun::Commands(server));
    EXPECT_FALSE(sent[0].contains("k")) << "no purchase made yet: " << sent[0].dump();
}

} // namespace

namespace {

// A contest still to come: its information window's button signs the player
// up ("fairinit" with the window's id) and closes, and the airship tells of
// the contest again at the next tap, with no error on the way.
TEST(PvpAirshipScriptTest, SigningUpForAContestStillToComeClosesTheInformationWindow)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-fair-ahead"}, {}});
    const FarmScriptRun run("pvp-sign-up");
    std::string output;
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PVPEnterInfoWindow\nwait 1\n"
                  "tap-ui PVPEnterInfoWindow/Content/Panel/btn\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PVPEnterInfoWindow\nquit\n",
                  40, output),
        0)
        << output;
    EXPECT_EQ(output.find("Query Error"), std::string::npos) << output;
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "fairinit");
    ASSERT_EQ(sent.size(), 1U) << ::testing::PrintToString(FarmScriptRun::Commands(server));
    EXPECT_EQ(sent[0].value("tid", 0), 1) << sent[0].dump();
}

} // namespace
