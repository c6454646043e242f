// The built client against the development server, played by an input script:
// the silo holds all it can and a field is ripe. Harvesting it finds no room,
// and the silo's upgrade window opens in its stead, logged with the reason and
// the harvest that did not fit.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SiloFullScriptTest : public ::testing::Test {
protected:
    SiloFullScriptTest() { _server.Start({{"--scenario", "buildings-silo-full"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"silo-full"};
};

TEST_F(SiloFullScriptTest, AHarvestWithoutRoomOpensTheSilosUpgradeWindow)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 22 67\nwait 1\ntap-ui PlantingPanel/collect\n"
        "wait-ui StorageUpgradeWindow\nwait 1\n"
        "check-window StorageUpgradeWindow\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    std::vector<engine::json::Value> opened;
    for (const engine::json::Value& log : FarmScriptRun::Logs(_server, "winOpen")) {
        if (log.value("win", "") == "StorageUpgradeWindow") {
            opened.push_back(log);
        }
    }
    ASSERT_EQ(opened.size(), 1U) << output;
    EXPECT_EQ(opened[0].value("val", ""), "need_place_in_silos");
    EXPECT_EQ(opened[0].value("try_add", "").rfind("10:", 0), 0U) << "the wheat that did not fit: " << opened[0].dump();
}

} // namespace
