// The built client against the development server, played by an input script:
// with `--market-tutorial on` the sample player has reached the market's level
// with only the market's tutorial not shown, so the start check after loading
// starts that one tutorial beside the event tutorials that wait for their
// windows (the sample player is in a submarine room, a forest room, a party and the circus): the character waits by the roadside stall with a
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

// The tutorials the log says were started, by name.
std::vector<std::string> StartedTutors(const std::string& text)
{
    const std::string mark = "Started tutor: ";
    std::vector<std::string> names;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) {
        const std::size_t begin = at + mark.size();
        names.push_back(text.substr(begin, text.find_first_of("\r\n", begin) - begin));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class MarketTutorialScriptTest : public ::testing::Test {
protected:
    MarketTutorialScriptTest() { _server.Start({{"--market-tutorial", "on"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"market-tutorial"};
};

// The stall stands on cells 21..22 x 73..74.
TEST_F(MarketTutorialScriptTest, TheStartCheckRunsTheMarketTutorialAndOpeningTheMarketEndsIt)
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
    EXPECT_EQ(StartedTutors(output),
        (std::vector<std::string>{"CircusTutor", "Forest1Tutor", "ForestFirstRewardTutor", "ForestKeysTutor", "PartyTutorHawaii",
            "Submarine1Tutor", "SubmarineFuelTutor", "TutorMarket"}))
        << output;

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
