// The built client against the development server, played by an input
// script: the flower event whose first week's last day is done and whose week
// prize is ten crystals and a spring orangery. Taking the day pays the week's
// prize on the server; the window presents each prize once, and the orangery,
// now in the storage, opens the shop on it as the window closes.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int PRIZE_WEEK_EVENT = 504;
constexpr int PRIZE_WEEK_LAST_DAY = 5;
constexpr int WEEK_PRIZE_CRYSTALS = 10;
constexpr int PRIZE_WEEK_DAY_COINS = 50;
constexpr int PRIZE_WEEK_ORANGERY = 1925;

int TimesLogged(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

} // namespace

TEST(FlowerWeekPrizeScriptTest, TheWeeksLastDayPaysItsPrizeAndTheOrangeryOpensTheShopAsTheWindowCloses)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-flower-orangery"}, {}});
    const engine::json::Value before = ReadDataFile(server.DataFolder() / "player.json");
    const FarmScriptRun run("flower-week-prize");
    std::string output;
    // The day's reward, the crystals, the orangery (checked as drawn) and the chapter's two lines, each closed in turn.
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait-ui OfferFlowersWindow\nwait 2\ntap-ui OfferFlowersWindow/Content/Panel/BtnGet\n"
              "wait-ui YouGotItemsWindow\nwait 1\nkey Escape\nwait-ui OfferFlowersWeekRewardWindow\nwait 1\nkey Escape\n"
              "wait 1\nwait-ui OfferFlowersWeekRewardWindow\nwait 1\ncheck-window OfferFlowersWeekRewardWindow\nkey Escape\n"
              "wait-ui DialogueWindow\nwait 1\nkey Escape\nwait 1\nkey Escape\nwait 2\n"
              "tap-ui OfferFlowersWindow/Content/Panel/btnClose\nwait-ui ShopScreen\nwait 1\nquit\n",
        120, output, {"--size", "1280x720"});
    ASSERT_EQ(status, 0) << output;

    const auto claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1U) << output;
    EXPECT_EQ(claims[0]["aid"], PRIZE_WEEK_EVENT);
    EXPECT_EQ(claims[0]["task_num"], PRIZE_WEEK_LAST_DAY);
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", 0), before["items"].value("2", 0) + WEEK_PRIZE_CRYSTALS) << "the week's prize";
    EXPECT_EQ(record["items"].value("1", 0), before["items"].value("1", 0) + PRIZE_WEEK_DAY_COINS) << "the day's prize";
    EXPECT_EQ(record["store"].value(std::to_string(PRIZE_WEEK_ORANGERY), 0), 1) << "the orangery waits in the storage";
    EXPECT_EQ(TimesLogged(output, "[winOpen] win : OfferFlowersWeekRewardWindow"), 2) << "each week prize once\n" << output;
    const std::size_t closed = output.find("[winClose] win : OfferFlowersWindow");
    ASSERT_NE(closed, std::string::npos) << output;
    EXPECT_NE(output.find("[winOpen] win : ShopScreen", closed), std::string::npos) << output;
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
