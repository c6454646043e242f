// The beagle for sale on the home farm ("offers-beagle-for-sale"), played by
// a player: a tap on the dog opens his offer, which reads whole, and its
// button buys him for his price in crystals once ("actionrwrs" with "buy");
// the server gives him a chest, which then stands on the farm.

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

TEST(BeagleForSaleScriptTest, ATapOnTheDogOpensHisOfferWhoseButtonBuysHimOnceAndHisChestStandsThen)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-beagle-for-sale"}, {}});
    FarmScriptRun run("beagle-for-sale");
    std::string output;
    const std::string buy = "OfferBeagleWindow/Content/Panel/_buyButton";
    const int status = run.Play(server,
        "wait-loaded\nwait 2\nwait-object beagle\ntap-object beagle\nwait-ui " + buy + "\nwait 1.5\n"
            + "check-window OfferBeagleWindow\ntap-ui " + buy + "\nwait-object beagle_chest\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(bought.size(), 1u) << output;
    EXPECT_EQ(bought[0].value("aid", 0), BEAGLE_OFFER);
    EXPECT_EQ(bought[0].value("buy", 0), 1);
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(BEAGLE_CRYSTALS, 0), start.value(BEAGLE_CRYSTALS, 0) - BEAGLE_PRICE);
    EXPECT_EQ(record["action"][std::to_string(BEAGLE_OFFER)].value("s", 0), 1);
}

} // namespace
