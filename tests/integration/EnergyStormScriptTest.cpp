// The built client against the development server, played by an input script:
// an energy storm (offer 1473, half off) runs beside a withered apple tree
// whose clearing costs 3 energy. The storm's icon sits in the energy panel; the
// tree's panel asks 2 energy (3 raised from 1.5) and shows the usual 3 above
// it, and clearing the tree for energy tells the server the 2 it costs now.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int WITHERED = 1121;

TEST(EnergyStormScriptTest, TheStormHalvesTheTreesEnergyCostRoundedUpOnThePanelAndTheWire)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-energy-storm"}, {}});
    const FarmScriptRun run("energy-storm");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "energy-storm-tree.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait-ui panelEnergy/Viewport/ScrollContent/OfferIconEnergyStorm\nwait 1\n"
        "tap-cell 19 69\nwait-text FruitTreePanel/removeEnergy/itemCountView/count 2\n"
        "wait-text FruitTreePanel/removeEnergy/realRemoveEnergy/count 3\nwait 1\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui FruitTreePanel/removeEnergy\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> cleared = FarmScriptRun::Sent(server, "objdel");
    ASSERT_EQ(cleared.size(), 1U) << output;
    EXPECT_EQ(cleared[0].value("id", 0), WITHERED);
    EXPECT_EQ(cleared[0].value("energy", 0), 2) << cleared[0].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
