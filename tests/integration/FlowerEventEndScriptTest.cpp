// The built client against the development server, played by an input
// script: the sample's flower event with every week's days taken. Its icon
// opens no window then: the event's final prize is claimed ("actionrwrs" with
// "close" 1) and shown, and taking it ends the event on the server.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int DONE_FLOWER_EVENT = 504;
constexpr int FINAL_PRIZE_CRYSTALS = 25;

TEST(FlowerEventEndScriptTest, TheIconOfAnEventWithEveryWeekDoneClaimsAndShowsItsFinalPrize)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-flower-done"}, {}});
    const int crystals = ReadDataFile(server.DataFolder() / "player.json")["items"].value("2", 0);
    FarmScriptRun run{"flower-event-end"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait-ui YouGotItemsWindow\nwait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("[winOpen] win : OfferFlowersWindow"), std::string::npos) << output;
    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1U) << output;
    EXPECT_EQ(claims[0].value("aid", 0), DONE_FLOWER_EVENT);
    EXPECT_EQ(claims[0].value("close", 0), 1);
    EXPECT_FALSE(claims[0].contains("week")) << claims[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", -1), crystals + FINAL_PRIZE_CRYSTALS);
    EXPECT_EQ(record["action"][std::to_string(DONE_FLOWER_EVENT)].value("id", -1), 0) << "the event is over";
}

} // namespace
