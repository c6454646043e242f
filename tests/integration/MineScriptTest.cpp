// The built client against the development server, played by an input
// script on the stock farm: the unbought mine (object 1080) shows its build
// bubble; a tap on it opens the purchase gate, whose build button pays the
// mine's price and builds it ("objupgr"); a tap on the built mine then opens
// its mining panel, whose first run starts digging ("contrstrt"). Screenshots
// show the gate, the panel and the mine at work.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int MINE = 1080;
// The sample player's coins, the mine's price and the first run's.
constexpr int COINS = 1500;
constexpr int MINE_PRICE = 300;
constexpr int STONE_RUN_PRICE = 20;
constexpr int STONE_RUN = 1010;

class MineScriptTest : public ::testing::Test {
protected:
    MineScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"mine"};
};

std::filesystem::path Shot(const std::string& name) { return std::filesystem::temp_directory_path() / name; }

TEST_F(MineScriptTest, TheStockFarmsMineIsBuiltThroughItsGateAndStartsDigging)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui BuildBubble/back\nwait 1.5\n"
        "screenshot " + Shot("mine-gate.png").string() + "\n"
        "check-window NeedBuyWindow\n"
        "tap-ui NeedBuyWindow/Content/_mainPanel/btn\nwait 2\n"
        "wait-object Mine\ntap-object Mine\n"
        "wait-ui MiningPanel/drags/0\nwait 1\n"
        "screenshot " + Shot("mine-panel.png").string() + "\n"
        "tap-ui MiningPanel/drags/0\nwait 2\n"
        "screenshot " + Shot("mine-run.png").string() + "\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : NeedBuyWindow, ref : mine"), std::string::npos) << output;
    EXPECT_EQ(output.find("Nothing to build"), std::string::npos) << output;
    EXPECT_NE(output.find("[panelOpen] panel : MiningPanel"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto built = std::find(commands.begin(), commands.end(), "objupgr");
    ASSERT_NE(built, commands.end()) << output;
    EXPECT_NE(std::find(built, commands.end(), "contrstrt"), commands.end()) << "the run starts after the build";

    const std::vector<engine::json::Value> upgrades = FarmScriptRun::Sent(_server, "objupgr");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].value("id", 0), MINE) << upgrades[0].dump();
    const std::vector<engine::json::Value> starts = FarmScriptRun::Sent(_server, "contrstrt");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["obj"].value("id", 0), MINE) << starts[0].dump();
    EXPECT_EQ(starts[0]["obj"].value("cid", 0), STONE_RUN) << starts[0].dump();

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const engine::json::Value& mine = record["maps"]["1"]["objects"][std::to_string(MINE)];
    EXPECT_EQ(mine.value("l", 0), 2) << "the mine's new level is saved";
    EXPECT_EQ(mine["slot"][0].value("cid", 0), STONE_RUN) << mine.dump();
    EXPECT_EQ(record["items"].value("1", 0), COINS - MINE_PRICE - STONE_RUN_PRICE) << "the build and the run are paid";
    for (const char* name : {"mine-gate.png", "mine-panel.png", "mine-run.png"}) {
        EXPECT_TRUE(std::filesystem::exists(Shot(name))) << name;
    }
}

} // namespace
