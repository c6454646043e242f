// The beagle not bought yet on the home farm, played by a player: a tap on
// the dog opens his offer, which reads whole. On "offers-beagle-for-sale" its
// button buys him for his price in crystals once ("actionrwrs" with "buy");
// on "offers-beagle-free" its take button gets him for nothing
// ("beagle_free"); on "offers-beagle-store" its price in money is paid in the
// store stand-in ("payment" of his bank position). Each way the server gives
// him a chest, which then stands on the farm. The offer's button says what its
// price buys, and its help, under a title, tells what the dog does.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int BEAGLE_OFFER = 502;
constexpr const char* BEAGLE_CRYSTALS = "2";
constexpr int BEAGLE_PRICE = 10;

struct BeagleRun {
    std::vector<engine::json::Value> Bought;
    std::vector<engine::json::Value> Free;
    std::vector<engine::json::Value> Paid;
    int CrystalsSpent = 0;
    int Status = 0;
};

// Taps the dog, then his offer's button, does `after` and waits for his chest.
BeagleRun TakeTheBeagle(const std::string& scenario, const std::string& after = "")
{
    DevServerProcess server;
    server.Start({{"--scenario", scenario}, {}});
    FarmScriptRun run("beagle-for-sale");
    std::string output;
    const std::string button = "OfferBeagleWindow/Content/Panel/_buyButton";
    BeagleRun result;
    result.Status = run.Play(server,
        "wait-loaded\nwait 2\nwait-object beagle\ntap-object beagle\nwait-ui " + button + "\nwait 1.5\n"
            + "check-window OfferBeagleWindow\ntap-ui " + button + "\n" + after + "wait-object beagle_chest\nquit\n",
        60, output);
    EXPECT_EQ(result.Status, 0) << output;
    for (const engine::json::Value& claim : FarmScriptRun::Sent(server, "actionrwrs")) {
        if (claim.value("aid", 0) == BEAGLE_OFFER) {
            result.Bought.push_back(claim);
        }
    }
    result.Free = FarmScriptRun::Sent(server, "beagle_free");
    result.Paid = FarmScriptRun::Sent(server, "payment");
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    result.CrystalsSpent = start.value(BEAGLE_CRYSTALS, 0) - record["items"].value(BEAGLE_CRYSTALS, 0);
    EXPECT_EQ(record["action"][std::to_string(BEAGLE_OFFER)].value("s", 0), 1) << "he is the player's";
    return result;
}

TEST(BeagleForSaleScriptTest, ATapOnTheDogOpensHisOfferWhoseButtonBuysHimOnceAndHisChestStandsThen)
{
    const BeagleRun run = TakeTheBeagle("offers-beagle-for-sale");
    ASSERT_EQ(run.Bought.size(), 1u);
    EXPECT_EQ(run.Bought[0].value("buy", 0), 1);
    EXPECT_TRUE(run.Free.empty());
    EXPECT_EQ(run.CrystalsSpent, BEAGLE_PRICE);
}

TEST(BeagleForSaleScriptTest, AFreeDogIsTakenByHisOffersButtonForNothing)
{
    const BeagleRun run = TakeTheBeagle("offers-beagle-free");
    ASSERT_EQ(run.Free.size(), 1u);
    EXPECT_EQ(run.Free[0].value("aid", 0), BEAGLE_OFFER);
    EXPECT_TRUE(run.Bought.empty());
    EXPECT_EQ(run.CrystalsSpent, 0);
}

TEST(BeagleForSaleScriptTest, ADogSoldForMoneyIsPaidOnceInTheStore)
{
    // A bank purchase brings the bank's bonus for it, closed before the farm is looked at.
    const BeagleRun run = TakeTheBeagle("offers-beagle-store", "wait-ui OfferBankPackBonusWindow\nwait 1\nkey Escape\nwait 1\n");
    ASSERT_EQ(run.Paid.size(), 1u);
    EXPECT_EQ(run.Paid[0].value("pos", 0), 1502);
    EXPECT_TRUE(run.Bought.empty());
    EXPECT_TRUE(run.Free.empty());
}

TEST(BeagleForSaleScriptTest, TheOfferSaysWhatItsPriceBuysAndItsHelpTellsMoreUnderATitle)
{
    const std::string panel = "OfferBeagleWindow/Content/Panel/";
    const FarmScriptRun::Played run = FarmScriptRun::PlayScenario("offers-beagle-for-sale",
        "wait-loaded\nwait 2\nwait-object beagle\ntap-object beagle\nwait-ui " + panel + "_buyButton\nwait 1.5\n"
            + "wait-text " + panel + "_buyButton Buy for 10\n"
            // One chest at his feet, named as his: what he digs up, not a second thing for sale.
            + "wait-text " + panel + "_chests/chest1 His chest\n"
            + "tap-ui " + panel + "_helpButton\nwait-ui BeagleHelpWindow/Content/Panel/title\nwait 1\n"
            + "wait-text BeagleHelpWindow/Content/Panel/title How the beagle helps\n"
            + "check-window BeagleHelpWindow\nquit\n",
        60);
    EXPECT_EQ(run.Status, 0) << run.Output;
}

} // namespace
