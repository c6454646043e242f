// The built client against the development server, played by an input script:
// the silo holds all it can and a field is ripe. Harvesting it finds no room,
// and the silo's upgrade window opens in its stead, logged with the reason.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SiloFullScriptTest, AHarvestWithoutRoomOpensTheSilosUpgradeWindow)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("buildings-silo-full",
        "wait-loaded\nwait 1\n"
        "tap-cell 22 67\nwait 1\ntap-ui PlantingPanel/collect\n"
        "wait-ui StorageUpgradeWindow\nwait 1\n"
        "check-window StorageUpgradeWindow\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_NE(played.Output.find("[winOpen] win : StorageUpgradeWindow, val : need_place_in_silos"), std::string::npos)
        << played.Output;
}

} // namespace
