// The built client against the development server, played by an input script:
// the first expansion (1001) wants 500 coins and five eggs, three of which the
// player holds, so its purchase window also offers the land-ticket pack (bank
// position 1471, two tickets) beside it. Buying the pack in the store stand-in
// and taking the tickets opens that very land with one ticket, without a
// further tap on the land or its window.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ExpansionOfferScriptTest : public ::testing::Test {
protected:
    static constexpr int LAND_TICKET = 1998;

    ExpansionOfferScriptTest()
    {
        _server.Start({{"--scenario", "buildings-expansion-offer"}, {}});
        _coins = ReadDataFile(_server.DataFolder() / "player.json")["items"].value("1", 0);
    }

    // Zoomed out, the expansion's nearest cells come into view at the top of the screen.
    static constexpr const char* OPEN_LAND = "wait-loaded\nwait 1\npinch 640 400 500 100 1\nwait 1\ntap-cell 35 77\n"
                                             "wait-ui _rightBuyButton\nwait 1.5\n";

    DevServerProcess _server;
    FarmScriptRun _run{"expansion-offer"};
    int _coins = 0;
};

TEST_F(ExpansionOfferScriptTest, TheBoughtTicketsOpenTheLandTheWindowShowedOnceTheyLand)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "expansion-offer.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        std::string(OPEN_LAND) + "screenshot " + shot.string() + "\n"
            "tap-ui _rightBuyButton\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
            "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 5\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : BuyExpansionNewWindow, pos : 1471"), std::string::npos) << output;
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;

    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    EXPECT_EQ(payments[0]["pos"], 1471);
    const std::vector<engine::json::Value> lands = FarmScriptRun::Sent(_server, "expansion");
    ASSERT_EQ(lands.size(), 1U) << "the land opens by itself once the tickets have landed\n" << output;
    EXPECT_EQ(lands[0].value("id", 0), 1001);
    EXPECT_EQ(lands[0].value("ticket", 0), 1) << "paid with one of the bought tickets";

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["expns"], engine::json::Value::array({1001})) << record["expns"].dump();
    EXPECT_EQ(record["items"].value(std::to_string(LAND_TICKET), -1), 1) << record["items"].dump();
    EXPECT_EQ(record["items"].value("1", -1), _coins) << "no coins go for a land paid with a ticket";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
