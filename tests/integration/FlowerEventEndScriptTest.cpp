// The built client against the development server, played by an input
// script: the sample's flower event with every week's days taken. Its icon
// opens no window then: the event's final prize is claimed ("actionrwrs" with
// "close" 1) and shown, and taking it ends the event on the server. An event
// whose time runs out while its window is open ends the same way from the
// window, which then closes.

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
// The stock sample's flower event, its time running out twenty seconds after the server starts.
constexpr int FLOWER_EVENT = 504;
constexpr int TIME_OVER_PRIZE_CRYSTALS = 15;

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

TEST(FlowerEventEndScriptTest, TheTimeRunningOutWhileTheWindowIsOpenClaimsTheFinalPrizeAndClosesTheWindow)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-flower-time-over"}, {}});
    const int crystals = ReadDataFile(server.DataFolder() / "player.json")["items"].value("2", 0);
    FarmScriptRun run{"flower-event-time-over"};
    std::string output;
    // The second week's tab is locked: its tap leaves the first week shown, its caption still readable.
    // Script times are game seconds, which run far ahead of the event's clock here.
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait-ui OfferFlowersWindow\nwait 1\ntap-ui Bookmarks/Bookmark1\nwait 1\ncheck-window OfferFlowersWindow\n"
              "wait-ui YouGotItemsWindow\nwait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1U) << output;
    EXPECT_EQ(claims[0].value("aid", 0), FLOWER_EVENT);
    EXPECT_EQ(claims[0].value("close", 0), 1);
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", -1), crystals + TIME_OVER_PRIZE_CRYSTALS);
    EXPECT_EQ(record["action"][std::to_string(FLOWER_EVENT)].value("id", -1), 0) << "the event is over";
    const std::size_t shown = output.find("[winOpen] win : YouGotItemsWindow");
    ASSERT_NE(shown, std::string::npos) << output;
    EXPECT_NE(output.find("[winClose] win : OfferFlowersWindow", shown), std::string::npos) << "the window closes after the prize" << output;
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}

} // namespace
