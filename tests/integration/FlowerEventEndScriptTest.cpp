// The built client against the development server, played by an input
// script: the sample's flower event with every week's days taken. Its icon
// opens no window then: the event's final prize is claimed ("actionrwrs" with
// "close" 1) and shown, and taking it ends the event on the server. Taking the
// event's last day in its window, or its time running out while the window is
// open, ends it the same way from the window, which then closes.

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
// Its final prize when its time runs out half a minute after the server starts.
constexpr int TIME_OVER_PRIZE_CRYSTALS = 15;
// The last day's own prize, fifty coins, and its week's ten crystals come before the final prize.
constexpr int LAST_DAY_CRYSTALS = 10;

struct FinalPrizeRun {
    std::string Output;
    std::vector<engine::json::Value> Claims;
};

// Plays the scenario from the loaded farm through `toThePrize` to the final
// prize's reward window, takes it, and checks that the prize was claimed last,
// with the close flag, that the player holds `crystals` more, and that the
// event is over on the server.
FinalPrizeRun PlayToTheFinalPrize(const std::string& scenario, const std::string& toThePrize, int crystals)
{
    DevServerProcess server;
    server.Start({{"--scenario", scenario}, {}});
    const int held = ReadDataFile(server.DataFolder() / "player.json")["items"].value("2", 0);
    FarmScriptRun run{scenario};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + toThePrize
            + "wait-ui YouGotItemsWindow\nwait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\nquit\n",
        120, output);
    EXPECT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    EXPECT_FALSE(claims.empty()) << output;
    if (!claims.empty()) {
        EXPECT_EQ(claims.back().value("aid", 0), FINAL_PRIZE_EVENT);
        EXPECT_EQ(claims.back().value("close", 0), 1);
        EXPECT_FALSE(claims.back().contains("week")) << claims.back().dump();
    }
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", -1), held + crystals);
    EXPECT_EQ(record["action"][std::to_string(FINAL_PRIZE_EVENT)].value("id", -1), 0) << "the event is over";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
    return {output, claims};
}

TEST(FlowerEventEndScriptTest, TheIconOfAnEventWithEveryWeekDoneClaimsAndShowsItsFinalPrize)
{
    const FinalPrizeRun run = PlayToTheFinalPrize("rewards-flower-done",
        "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers"), FINAL_PRIZE_CRYSTALS);
    EXPECT_EQ(run.Claims.size(), 1U) << run.Output;
    EXPECT_EQ(run.Output.find("[winOpen] win : OfferFlowersWindow"), std::string::npos) << run.Output;
}

TEST(FlowerEventEndScriptTest, TakingTheEventsLastDayPlaysTheEndLinesClosesTheWindowAndClaimsTheFinalPrize)
{
    // The day's reward, then the week's crystals, then the four lines of the event's end.
    std::string toThePrize = hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
        + "wait-ui OfferFlowersWindow\nwait 2\ntap-ui OfferFlowersWindow/Content/Panel/BtnGet\n"
          "wait-ui YouGotItemsWindow\nwait 1\nkey Escape\nwait-ui OfferFlowersWeekRewardWindow\nwait 1\nkey Escape\n";
    for (int line = 0; line < 4; ++line) {
        toThePrize += "wait-ui btnContinue\nwait 1\ntap-ui btnContinue\n";
    }
    const FinalPrizeRun run
        = PlayToTheFinalPrize("rewards-flower-last-day", toThePrize, LAST_DAY_CRYSTALS + FINAL_PRIZE_CRYSTALS);
    ASSERT_EQ(run.Claims.size(), 2U) << run.Output;
    EXPECT_EQ(run.Claims[0].value("week", 0), 4);
    EXPECT_EQ(run.Claims[0].value("task_num", 0), 5);
    const std::size_t closed = run.Output.find("[winClose] win : OfferFlowersWindow");
    ASSERT_NE(closed, std::string::npos) << run.Output;
    EXPECT_LT(closed, run.Output.rfind("[winOpen] win : YouGotItemsWindow")) << "the window closes before the final prize";
}

TEST(FlowerEventEndScriptTest, TheTimeRunningOutWhileTheWindowIsOpenClaimsTheFinalPrizeAndClosesTheWindow)
{
    // The prize waits for the event's clock, which runs on the wall's time.
    const FinalPrizeRun run = PlayToTheFinalPrize("rewards-flower-time-over",
        hud_offers::TapIcon("panelLeft", "OfferIconFlowers") + "wait-ui OfferFlowersWindow\n", TIME_OVER_PRIZE_CRYSTALS);
    EXPECT_EQ(run.Claims.size(), 1U) << run.Output;
    const std::size_t shown = run.Output.find("[winOpen] win : YouGotItemsWindow");
    ASSERT_NE(shown, std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("[winClose] win : OfferFlowersWindow", shown), std::string::npos)
        << "the window closes after the prize\n" << run.Output;
}

} // namespace
