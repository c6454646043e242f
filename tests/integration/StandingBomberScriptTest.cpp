// The demolition man who stands by the rock of the "offers-bomber-rock"
// scenario, played by a player: a tap on him opens his offer, and the buy
// button, pressed twice as a crystal price asks, pays him; the claim reaches
// the server once, which takes the rock off the farm and keeps the crystals.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StandingBomberScriptTest, PayingHimClaimsTheClearingOnceAndTheRockGoes)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-bomber-rock"}, {}});
    const FarmScriptRun run("standing-bomber");
    std::string output;
    const int status = run.Play(server,
        // Out, then the rock by the delivery gate into the middle.
        "wait-loaded\nwait 2\npinch 640 360 600 300 1\nwait 1\ndrag 900 300 500 350 0.5\nwait 2\n"
        "tap-object pers_bomber\nwait-ui OfferBomberWindow/Content/Panel/_buyButton\nwait 1\n"
        "tap-ui OfferBomberWindow/Content/Panel/_buyButton\nwait 0.5\ntap-ui OfferBomberWindow/Content/Panel/_buyButton\n"
        "wait-ui YouGotItemsWindow\nwait 3\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    const auto claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1U) << output;
    const engine::json::Value saved = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(saved["items"]["2"].get<int>(), 20) << "five crystals paid";
    for (const auto& row : saved["maps"]["1"]["map"]) {
        EXPECT_NE(row[0].get<int>(), 5) << "the rock is off the farm";
    }
}

} // namespace
