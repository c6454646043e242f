// The store of things taken off the farm, played against the development
// server: the placement menu's stash puts the sample's bench away with
// "objputstore", and a shop card whose building waits in the store places it
// again with "objgetstore", paying nothing, under an id of the client's own.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int FARM = 1;
constexpr int BENCH_ID = 6;
constexpr int BENCH = 400;
constexpr int COOP = 310;
// The first id the client hands out to an object it places.
constexpr int FIRST_PLACED_ID = 10000;

// The saved farm's row of that object id; not an array without one.
engine::json::Value SavedRow(const engine::json::Value& record, int objectId)
{
    for (const auto& row : record["maps"]["1"]["map"]) {
        if (row.at(0).get<int>() == objectId) {
            return row;
        }
    }
    return {};
}

TEST(MapStoreScriptTest, TheStashPutsTheBenchIntoTheStore)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run("map-store-stash");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "drag-cells 21 71 21 71 1.5\nwait-ui panelWithButtons/stash\nwait 1\n"
        "tap-ui panelWithButtons/stash\nwait 3\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "objputstore");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("areaid", 0), FARM);
    EXPECT_EQ(sent[0].value("id", 0), BENCH_ID);
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["store"].value(std::to_string(BENCH), 0), 1) << record["store"].dump();
    EXPECT_FALSE(SavedRow(record, BENCH_ID).is_array()) << "the bench left the farm";
}

TEST(MapStoreScriptTest, AStoredCoopIsPlacedFromItsShopCardForNothing)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-stored-coop"}, {}});
    std::ifstream sample(server.DataFolder() / "player.json");
    const int coins = devserver_wire::Json::parse(sample)["items"].value("1", 0);
    const FarmScriptRun run("map-store-place");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-ui HUD/HudContent/buttons/shopButton\nwait-text nameTextField Chicken coop\nwait 1\n"
        // The coop's card comes first, as it waits in the store.
        "tap 110 600\nwait 1.5\n"
        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 3\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_TRUE(FarmScriptRun::Sent(server, "objadd").empty()) << "a stored coop is not bought again";
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "objgetstore");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("areaid", 0), FARM);
    const engine::json::Value placed = sent[0]["obj"];
    EXPECT_EQ(placed.value("id", 0), FIRST_PLACED_ID) << placed.dump();
    EXPECT_EQ(placed.value("eid", 0), COOP) << placed.dump();
    EXPECT_FALSE(placed.contains("r")) << "an unturned coop sends no turn: " << placed.dump();

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["store"].value(std::to_string(COOP), 0), 0) << record["store"].dump();
    EXPECT_EQ(record["items"].value("1", 0), coins) << "and costs no coins";
    const engine::json::Value row = SavedRow(record, FIRST_PLACED_ID);
    ASSERT_TRUE(row.is_array()) << record["maps"]["1"]["map"].dump();
    EXPECT_EQ(row.at(1).get<int>(), COOP);
    EXPECT_EQ(row.at(2).get<int>(), placed.value("x", -1)) << "the server keeps the cell the client chose";
    EXPECT_EQ(row.at(3).get<int>(), placed.value("y", -1));
}

} // namespace
