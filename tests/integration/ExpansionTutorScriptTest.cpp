// The built client against the development server, played by an input script:
// the sample scenario "buildings-expansion-tutorial", a player of level 4 with
// a land ticket and the land tutorial not seen. The start check after loading
// starts it: the camera comes to rest over the nearest land for sale under a
// hand, a tap there opens the land's purchase window and the hand moves to its
// buy button. The server keeps the tutorial's three steps and nothing is
// bought. Screenshots of both hands are kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ExpansionTutorScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=buildings-expansion-tutorial scripts/run".
    ExpansionTutorScriptTest() { _server.Start({{"--scenario", "buildings-expansion-tutorial"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"expansion-tutor"};
};

TEST_F(ExpansionTutorScriptTest, TheHandLeadsToTheNearestLandAndItsBuyButton)
{
    const std::filesystem::path land = std::filesystem::temp_directory_path() / "expansion-tutor-land.png";
    const std::filesystem::path buy = std::filesystem::temp_directory_path() / "expansion-tutor-buy.png";
    std::filesystem::remove(land);
    std::filesystem::remove(buy);
    // The camera's move ends with the land's middle at the middle of the screen.
    const std::string script = "wait-loaded\nwait 4\nscreenshot " + land.string() + "\n"
                               "tap 640 360\nwait-ui _btnBuy\nwait 1.5\nscreenshot " + buy.string() + "\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 90, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_NE(output.find("[winOpen] win : BuyExpansionNewWindow"), std::string::npos) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["flash"].value("expansion_tutor", 0), 3) << record["flash"].dump();
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "expansion").empty()) << "pointing at the buy button buys nothing";
    const render_test::Image landShot(land);
    ASSERT_TRUE(landShot.Loaded()) << land;
    // The palm of the map's hand, drawn above the land's middle: a hand made
    // without the map's canvas left only grass there.
    EXPECT_EQ(landShot.At(640, 240), engine::Color::FromBytes(250, 204, 158)) << land;
    EXPECT_TRUE(render_test::Image(buy).Loaded()) << buy;
}

// Without a land ticket the tutorial waits; the reward box on cell 19 69
// drops one, and once it is taken the camera goes to the land and the hand
// points at it (two steps stored, the third waits for the purchase window).
TEST(ExpansionTutorTicketScriptTest, TheTutorialWaitsForATicketAndGoesOnWhenOneDrops)
{
    DevServerProcess server;
    // The player starts the server as the README says, "FARM_SCENARIO=buildings-expansion-ticket-box scripts/run".
    server.Start({{"--scenario", "buildings-expansion-ticket-box"}, {}});
    const FarmScriptRun run{"expansion-tutor-ticket"};
    const std::filesystem::path land = std::filesystem::temp_directory_path() / "expansion-tutor-ticket-land.png";
    std::filesystem::remove(land);
    const std::string script = "wait-loaded\nwait 4\ntap-cell 19 69\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\n"
                               "wait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait-ui TutorHand\nwait 4\nscreenshot "
        + land.string() + "\nquit\n";
    std::string output;
    ASSERT_EQ(run.Play(server, script, 90, output), 0) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1998", 0), 1) << "the dropped ticket stays with the player";
    EXPECT_EQ(record["flash"].value("expansion_tutor", 0), 2) << record["flash"].dump();
    const render_test::Image landShot(land);
    ASSERT_TRUE(landShot.Loaded()) << land;
    // The hand pulses, so its palm is looked for around the screen's middle, not at one pixel.
    const engine::Color palm = engine::Color::FromBytes(250, 204, 158);
    EXPECT_GT(landShot.CountWhere([palm](engine::Color c) { return c == palm; }, SDL_Rect{560, 180, 160, 200}), 400)
        << "the hand's palm over the land";
}

} // namespace
