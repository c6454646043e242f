// The beagle's chest on the home farm played by an input script on the
// "offers-beagle-chest" scenario (a chest that opens by itself in two days,
// for 5 crystals now): on loading the dog digs it up; a tap on it opens its
// reward window, whose price in crystals takes two taps; the chest then
// opens, its reward is claimed once ("actionrwrs") and shown, and it is the
// player's once taken.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* COINS = "1";
constexpr const char* CRYSTALS = "2";
constexpr const char* WHEAT = "10";
constexpr int OPEN_PRICE = 5;

TEST(BeagleChestScriptTest, AChestPaidOpenInItsWindowOpensAndItsRewardIsClaimedOnceAndTaken)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-beagle-chest"}, {}});
    FarmScriptRun run("beagle-chest");
    std::string output;
    const std::string pay = "tap-ui BeagleRewardWindow/Content/Panel/btnForMoney\n";
    const int status = run.Play(server,
        "wait-loaded\nwait 8\ntap-cell 18 58\nwait-ui BeagleRewardWindow/Content/Panel/btnForMoney\nwait 1\n" + pay
            + "wait 0.5\n" + pay + "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
            + "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    const engine::json::Value items = FarmScriptRun::SavedRecord(server)["items"];
    EXPECT_EQ(items.value(CRYSTALS, 0), start.value(CRYSTALS, 0) - OPEN_PRICE) << items.dump();
    EXPECT_EQ(items.value(COINS, 0), start.value(COINS, 0) + 100) << items.dump();
    EXPECT_EQ(items.value(WHEAT, 0), start.value(WHEAT, 0) + 2) << items.dump();
}

} // namespace
