// The airship fair's tutorial on the stock sample, whose player has not seen
// it, against the development server: the HUD's airship button opens the
// fair's rating with page 1; its load button opens the airship window, where
// pages 2 to 4 follow in place; page 4's send button brings page 5 over the
// rating, whose button ends the tutorial and tells the server "pvp2Tutor" 1.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// How often the log tells that a window of that class opened.
int PvpTutorOpenings(const std::string& output, const std::string& window)
{
    const std::string line = "[winOpen] win : " + window + "\n";
    int count = 0;
    for (std::size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + line.size())) {
        ++count;
    }
    return count;
}

// The whole tutorial, one egg loaded on page 4.
const char* const PVP_TUTOR_SCRIPT = "wait-loaded\nwait 2\ntap-ui btnAirship\nwait-ui PVPAirshipWindowTutor\nwait 1\n"
                                     "tap-ui btnLoad\nwait 2\n"
                                     // Pages 2 and 3 go on with the next button, page 4 once something is loaded and sent.
                                     "tap-ui nextBtn\nwait 1\ntap-ui nextBtn\nwait 1\ntap-ui plus\nwait 1\ntap-ui SendBtn\nwait 2\n"
                                     "tap-ui nextBtn\nwait 2\n";

TEST(PvpTutorScriptTest, TheLoadButtonOfTheFirstPageLeadsThroughTheAirshipPagesToTheSavedEnd)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("", std::string(PVP_TUTOR_SCRIPT) + "quit\n", 60);
    const std::string& output = played.Output;
    ASSERT_EQ(played.Status, 0) << output;
    EXPECT_EQ(PvpTutorOpenings(output, "PvpAirshipWindow"), 1) << output;
    EXPECT_EQ(PvpTutorOpenings(output, "PVPAirshipWindowTutor"), 3) << "page 1, pages 2 to 4 in place, page 5";
    EXPECT_EQ(played.Flash.value("pvp2Tutor", 0), 1) << played.Flash.dump();
}

// Page 4's send only ends the page; once the tutorial is over, the airship
// window still open under it sends the goods loaded there.
TEST(PvpTutorScriptTest, AfterTheTutorialTheAirshipWindowsSendButtonSendsTheLoadedGoods)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run("pvp-tutor-send");
    std::string output;
    ASSERT_EQ(run.Play(server, std::string(PVP_TUTOR_SCRIPT) + "tap-ui SendBtn\nwait 3\nquit\n", 60, output), 0) << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    const auto sent = std::ranges::find(commands, "fairgoodssend");
    ASSERT_TRUE(sent != commands.end()) << "the send button sends once the tutorial is over: " << output;
    EXPECT_EQ(std::ranges::count(commands, "fairgoodssend"), 1);
    EXPECT_TRUE(std::find(commands.begin(), sent, "flash") != sent) << "the tutorial was saved before anything was sent";
    const std::vector<engine::json::Value> goods = FarmScriptRun::Sent(server, "fairgoodssend");
    ASSERT_EQ(goods.size(), 1U);
    EXPECT_EQ(goods[0]["goods"].size(), 1U) << goods[0].dump();
}

} // namespace
