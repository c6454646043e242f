// The built client against the development server, played by an input script:
// the community house still to build wants a permit the player lacks, and a
// build pack sells that permit. A tap on the house opens its purchase gate,
// beside which the pack slides out; its buy button pays in the store stand-in,
// the server credits the permit, and the gate gives way to the payment's window.
// Opened again with the permit held, the gate shows alone.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NeedBuyOfferScriptTest : public ::testing::Test {
protected:
    static constexpr int PERMIT = 955;

    NeedBuyOfferScriptTest() { _server.Start({{"--scenario", "buildings-community-offer"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"need-buy-offer"};
};

TEST_F(NeedBuyOfferScriptTest, TheGateOffersThePackOfWhatBuildsTheHouseAndItsBuyButtonPaysForIt)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        "tap-cell 15 66\nwait-ui NeedBuyWindow\n"
        "wait-text _rightPanel/_rightTitle Build it today\n"
        "wait-text _rightPanel/_bonusContainer/_bonusText +20% more\nwait 1\n"
        "check-window NeedBuyWindow\n"
        "tap-ui _rightPanel/_rightBuyButton\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
        "check-window YouGotItemsWindow\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\n"
        // The sample's bank bonus window follows a paid pack; it is closed.
        "wait-ui OfferBankPackBonusWindow/Content/Panel/closeButton\ntap-ui OfferBankPackBonusWindow/Content/Panel/closeButton\nwait 2\n"
        "tap-cell 15 66\nwait-ui NeedBuyWindow\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    EXPECT_EQ(payments[0]["pos"], 1700);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(PERMIT), 0), 1) << record["items"].dump();

    // The gate's opening names the pack's position only while it offers the pack:
    // with the permit held, the second opening shows the gate alone.
    std::vector<engine::json::Value> gates;
    for (const engine::json::Value& log : FarmScriptRun::Logs(_server, "winOpen")) {
        if (log.value("win", "") == "NeedBuyWindow") {
            gates.push_back(log);
        }
    }
    ASSERT_EQ(gates.size(), 2U) << output;
    EXPECT_EQ(gates[0].value("ref", ""), "community");
    EXPECT_EQ(gates[0].value("pos", engine::json::Value()).dump(), "\"1700\"") << gates[0].dump();
    EXPECT_FALSE(gates[1].contains("pos")) << gates[1].dump();
}

} // namespace
