// The built client against the development server, played by an input script:
// with `--market-tutorial on` the sample player has reached the market's level
// with only the market's tutorial not shown, so the start check after loading
// starts that one tutorial: the character waits by the roadside stall with a
// thought, under the stall's alarm. A screenshot shows it; a tap on the stall
// opens the market, which ends the tutorial, and "flash" tells the server
// "tutor_market" 1.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "Map/MapPlaceholders.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class MarketTutorialScriptTest : public ::testing::Test {
protected:
    MarketTutorialScriptTest() { _server.Start({{"--market-tutorial", "on"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"market-tutorial"};
};

// The stall stands on cells 21..22 x 73..74.
TEST_F(MarketTutorialScriptTest, TheStartCheckRunsTheMarketTutorialAloneAndOpeningTheMarketEndsIt)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "market-tutorial.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 3\n"
        "screenshot " + shot.string() + "\n"
        "tap-cell 21 73\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    // The Hawaii party's tutorial starts with its offer, not through the start check.
    EXPECT_EQ(Occurrences(output, "Started tutor: ") - Occurrences(output, "Started tutor: PartyTutorHawaii"), 1u) << output;
    EXPECT_EQ(Occurrences(output, "Started tutor: TutorMarket"), 1u) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "flash"), commands.end()) << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["flash"].value("tutor_market", 0), 1) << record["flash"].dump();

    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded()) << shot;
    // The camera rests on the character, who stands below the stall with the thought's cloud over the head.
    const auto nearlyWhite = [](engine::Color pixel) { return pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f; };
    EXPECT_GT(image.CountWhere(nearlyWhite, {475, 330, 160, 90}), 8000) << "the character's thought";
    EXPECT_GT(image.CountOf(MapPlaceholders::PlayerBody, {520, 420, 70, 70}), 100) << "the character beside the stall";
}

} // namespace
