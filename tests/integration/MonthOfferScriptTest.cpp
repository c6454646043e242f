// The built client against the development server, played by an input
// script: the sample month offer 1404 is bought and its reward is due, so its
// icon opens its window with the take button active; the tap sends one
// "actionrwrs" of the offer, the server gives the day's 15 crystals and moves
// the reward time on, and the window closes. A screenshot shows the window.
// Not yet bought, the same icon opens the offer for sale under its sale label;
// its price pays in the store stand-in, the window closes, and opened again
// (once the payment's and the bank bonus's windows are closed) it shows the
// take button of a bought offer.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int MONTH_OFFER = 1404;

class MonthOfferScriptTest : public ::testing::Test {
protected:
    MonthOfferScriptTest()
    {
        // The scenario's reward fell due a minute before the player registered, once the server runs.
        _rewardFrom = WallSecondsNow() - 60;
        _server.Start({{"--scenario", "offers-month-reward"}, {}});
        _crystals = ReadDataFile(_server.DataFolder() / "player.json")["items"].value("2", 0);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"month-offer"};
    int _crystals = 0;
    std::int64_t _rewardFrom = 0;
};

TEST_F(MonthOfferScriptTest, TheTakeButtonTakesTheDaysRewardOnceAndClosesTheWindow)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "month-offer.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        + hud_offers::TapIcon("panelRight", "OfferIconMO") +
        "wait-ui OfferMOWindow/Content/Panel/_getButton\n"
        "wait 1\nscreenshot " + shot.string() + "\n"
        "tap-ui OfferMOWindow/Content/Panel/_getButton\nwait 3\nquit\n",
        90, output);
    // The player registered during the run.
    const std::int64_t rewardBy = WallSecondsNow() - 60;
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), MONTH_OFFER);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("2", -1), _crystals + 15);
    const std::int64_t next = record["action"]["1404"].value("rtm", std::int64_t{0});
    EXPECT_GE(next, _rewardFrom + 24 * 3600) << "the next reward is a day on, so the close takes nothing more";
    EXPECT_LE(next, rewardBy + 24 * 3600);
}

class MonthOfferPurchaseScriptTest : public ::testing::Test {
protected:
    MonthOfferPurchaseScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"month-offer-purchase"};
};

TEST_F(MonthOfferPurchaseScriptTest, ThePriceBuysTheOfferInTheStoreAndItOpensAgainBought)
{
    const std::string panel = "OfferMOWindow/Content/Panel/";
    const std::string openIt = hud_offers::TapIcon("panelRight", "OfferIconMO");
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n" + openIt + "wait-ui " + panel + "_buyButton\nwait 1\n"
        "wait-text " + panel + "_salePanel +300% more\n"
        "check-window OfferMOWindow\n"
        "tap-ui " + panel + "_buyButton\n"
        "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
        "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\n"
        // The purchase also earns the bank's bonus, whose window follows.
        "wait-ui OfferBankPackBonusWindow\nwait 1\nkey Escape\nwait 2\n"
        + openIt + "wait-ui " + panel + "_getButton\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1u) << output;
    EXPECT_EQ(payments.front().value("pos", 0), 1403);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_TRUE(record["action"]["1404"].value("Bought", false)) << record["action"]["1404"].dump();
}

} // namespace
