// The built client against the development server, played by an input script:
// in the coins' bank the big coin pack's question button opens its tip, where
// the seller stands beside what the pack holds (her stand-in, the sample
// having no art for her). The tip's own price, priced in crystals, buys the
// pack with two taps: the server gets one "bankpack" and both the tip and the
// bank close.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BankTipScriptTest, TheTipShowsItsSellerAndItsPriceBuysThePackClosingTheBank)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-coins-bank"}, {}});
    FarmScriptRun run{"bank-tip"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n"
        "tap-ui money1/plus\nwait-ui BankScreen\nwait 1\n"
        "tap-ui questionButton\nwait-ui BankTipWindow\nwait 1\n"
        "wait-ui characterInfoRectTransform/characterStandIn\n"
        "tap-ui tipBodyRectTransform/buyButton\nwait 0.3\n"
        "tap-ui tipBodyRectTransform/buyButton\nwait 2\n"
        "tap-ui getRwdBtn\nwait 3\n"
        "wait-text money1/text 2,000\n"
        // Nothing covers the counter any more: the tip and the bank have closed.
        "tap-ui money1/plus\nwait-ui BankScreen\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> packs = FarmScriptRun::Sent(server, "bankpack");
    ASSERT_EQ(packs.size(), 1U) << output;
    EXPECT_EQ(packs[0]["id"], 1) << packs[0].dump();
}

} // namespace
