// The built client against the development server on the sample scenario
// "buildings-fruit-trees": a tap on the withered apple tree opens its panel,
// where a held press on an action tells what it does and a tap on the energy
// action clears the tree; a tap on the ripening one opens its
// timer panel, whose speed-up button, tapped twice to confirm, pays crystals
// and ripens it. Screenshots show both panels.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int WITHERED = 1121;
constexpr int RIPENING = 1122;

class FruitTreePanelsScriptTest : public ::testing::Test {
protected:
    FruitTreePanelsScriptTest() { _server.Start({{"--scenario", "buildings-fruit-trees"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"fruit-trees"};
};

std::filesystem::path TreeShot(const std::string& name) { return std::filesystem::temp_directory_path() / name; }

TEST_F(FruitTreePanelsScriptTest, TheWitheredTreeIsClearedForEnergyAndTheRipeningOneSpedUp)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 19 69\nwait-text FruitTreePanel/removeEnergy/itemCountView/count 3\nwait 1\n"
        "screenshot " + TreeShot("fruit-tree-withered.png").string() + "\n"
        // A held press on the energy action tells what it does; its release clears nothing.
        "press 683 250\nwait 1\nwait-text TextHint Clear it for energy\nrelease 683 250\nwait 1\n"
        "tap-ui FruitTreePanel/removeEnergy\nwait 2\n"
        "tap-cell 22 69\nwait-ui MapProcessPanel/timeText\nwait 1\n"
        "screenshot " + TreeShot("fruit-tree-process.png").string() + "\n"
        "tap-ui MapProcessPanel/button\nwait 0.2\ntap-ui MapProcessPanel/button\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : FruitTreePanel"), std::string::npos) << output;
    EXPECT_NE(output.find("[panelOpen] panel : MapProcessPanel"), std::string::npos) << output;
    const std::vector<engine::json::Value> cleared = FarmScriptRun::Sent(_server, "objdel");
    ASSERT_EQ(cleared.size(), 1u) << output;
    EXPECT_EQ(cleared[0].value("id", 0), WITHERED) << cleared[0].dump();
    const std::vector<engine::json::Value> sped = FarmScriptRun::Sent(_server, "contrendforce");
    ASSERT_EQ(sped.size(), 1u) << "the second tap confirms the speed-up";
    EXPECT_EQ(sped[0].value("id", 0), RIPENING) << sped[0].dump();

    for (const char* name : {"fruit-tree-withered.png", "fruit-tree-process.png"}) {
        EXPECT_TRUE(std::filesystem::exists(TreeShot(name))) << name;
    }
}

} // namespace
