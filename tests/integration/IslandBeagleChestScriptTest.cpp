// The built client against the development server, played by an input script
// on the "offers-island-beagle-chest" scenario: on arrival the island's beagle
// digs its chest up; a tap on the chest offers to open it early, paying for it
// (two taps, as crystals ask) sends the reward request "story_beagle" once,
// the items-received window shows the chest's coins and crystals, and the
// server keeps the reward and forgets the chest's cell.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* COINS = "1";
constexpr const char* CRYSTALS = "2";
// The sample player's coins and crystals; the scenario's chest gives 300 coins
// and 3 crystals and opens early for 5 crystals.
constexpr int SAMPLE_COINS = 1500;
constexpr int SAMPLE_CRYSTALS = 25;

TEST(IslandBeagleChestScriptTest, TheDugUpChestPaidForOpensWithOneRewardRequest)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-island-beagle-chest"}, {}});
    FarmScriptRun run("island-beagle-chest");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait-ui buttonEnergetics\nwait 4\n"
        "tap-cell 6 3\nwait-ui BeagleIslandRewardWindow/Content/Panel/btnForMoney\nwait 1\n"
        "tap-ui BeagleIslandRewardWindow/Content/Panel/btnForMoney\nwait 0.3\n"
        "tap-ui BeagleIslandRewardWindow/Content/Panel/btnForMoney\n"
        "wait-ui YouGotItemsWindow\nwait 1\ncheck-window YouGotItemsWindow\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::Sent(server, "story_beagle").size(), 1u) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(COINS, 0), SAMPLE_COINS + 300) << record["items"].dump();
    EXPECT_EQ(record["items"].value(CRYSTALS, 0), SAMPLE_CRYSTALS - 5 + 3) << record["items"].dump();
    EXPECT_TRUE(record["maps"]["101"]["beagle"]["xy"].empty()) << "the chest is gone: " << record["maps"]["101"].dump();
}

} // namespace
