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

// The sample's flower event, in both scenarios.
constexpr int FINAL_PRIZE_EVENT = 504;
constexpr int FINAL_PRIZE_CRYSTALS = 25;
// Its final prize when its time runs out twenty seconds after the server starts.
constexpr int TIME_OVER_PRIZE_CRYSTALS = 15;

// Plays the scenario from the loaded farm through `toThePrize` to the final
// prize's reward window, takes it, and checks that the prize was claimed once
// with the close flag, paid, and that the event is over on the server.
std::string PlayToTheFinalPrize(const std::string& scenario, const std::string& toThePrize, int prize)
{
    DevServerProcess server;
    server.Start({{"--scenario", scenario}, {}});
    const int crystals = ReadDataFile(server.DataFolder() / "player.json")["items"].value("2", 0);
    FarmScriptRun run{scenario};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + toThePrize
            + "wait-ui YouGotItemsWindow\nwait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\nquit\n",
        120, output);
    EXPECT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    EXPECT_EQ(claims.size(), 1U) << output;
    if (!claims.empty()) {
        EXPECT_EQ(claims[0].value("aid", 0), FINAL_PRIZE_EVENT);
        EXPECT_EQ(claims[0].value("close", 0), 1);
        EXPECT_FALSE(claims[0].contains("week")) << claims[0].dump();
    }
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", -1), crystals + prize);
    EXPECT_EQ(record["action"][std::to_string(FINAL_PRIZE_EVENT)].value("id", -1), 0) << "the event is over";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
    return output;
}

TEST(FlowerEventEndScriptTest, TheIconOfAnEventWithEveryWeekDoneClaimsAndShowsItsFinalPrize)
{
    const std::string output = PlayToTheFinalPrize("rewards-flower-done",
        "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers"), FINAL_PRIZE_CRYSTALS);
    EXPECT_EQ(output.find("[winOpen] win : OfferFlowersWindow"), std::string::npos) << output;
}

TEST(FlowerEventEndScriptTest, TheTimeRunningOutWhileTheWindowIsOpenClaimsTheFinalPrizeAndClosesTheWindow)
{
    // The second week's tab is locked: its tap leaves the first week shown, its caption still readable.
    // The prize waits for the event's clock, which runs on the wall's time.
    const std::string output = PlayToTheFinalPrize("rewards-flower-time-over",
        hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait-ui OfferFlowersWindow\nwait 1\ntap-ui Bookmarks/Bookmark1\nwait 1\ncheck-window OfferFlowersWindow\n",
        TIME_OVER_PRIZE_CRYSTALS);
    const std::size_t shown = output.find("[winOpen] win : YouGotItemsWindow");
    ASSERT_NE(shown, std::string::npos) << output;
    EXPECT_NE(output.find("[winClose] win : OfferFlowersWindow", shown), std::string::npos)
        << "the window closes after the prize\n" << output;
}

} // namespace
