// The built client against the development server, played by an input script:
// the silo lacks its upgrade ticket and a storage pack sells two silo levels
// (bank position 1472). The silo's upgrade window shows the pack beside the
// ordinary upgrade, with the silo's room after it (its last level's, since two
// more levels pass the last) and its bonus; buying it pays in the store
// stand-in, the window closes and the silo stands at its last level.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int STORAGE_PACK_POSITION = 1472;
// The sample's silo, at level 2 of 3.
constexpr const char* SILO_OBJECT = "4";

TEST(StoragePackPurchaseScriptTest, TheSilosPackShowsBesideItsUpgradeAndItsPurchaseRaisesTheSilo)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-storage-pack"}, {}});
    FarmScriptRun run{"storage-pack"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-object Silo\nwait 1.5\ntap-ui buttonUpgrade\n"
        "wait-text rightPanel/rightTitle Big silo upgrade\n"
        "wait-text rightPanel/rightDesc Up to 75 places\n"
        "wait-text rightPanel/bonusContainer/bonusText +20%\n"
        "wait 1\ncheck-window StorageUpgradeWindow\n"
        "tap-ui rightPanel/rightBuyButton\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    EXPECT_EQ(payments[0]["pos"], STORAGE_PACK_POSITION);
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["maps"]["1"]["objects"][SILO_OBJECT].value("l", 0), 3);
}

} // namespace
