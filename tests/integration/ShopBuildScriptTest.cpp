// Buildings bought from the shop, played against the development server: each
// apple tree placed from its card goes with "objadd", naming the shop entry,
// the entity and how many of it the farm held before, and costs the price
// its card shows.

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
constexpr int APPLE_TREE = 330;
constexpr int APPLE_TREE_ENTRY = 823;
constexpr int APPLE_TREE_PRICE = 30;
// The first id the client hands out to an object it places.
constexpr int FIRST_PLACED_ID = 10000;

// The shop's Animals tab, its first card (the apple tree) and the placement's
// confirm; the editor then offers the next tree at once, which a second
// confirm buys, and its cancel ends the building.
const std::string BUY_TWO_APPLE_TREES = "tap-ui HUD/HudContent/buttons/shopButton\nwait 1.5\n"
                                        "tap 149 372\nwait-text nameTextField Apple tree\nwait 1\n"
                                        "tap 110 600\nwait 1.5\n"
                                        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 2\n"
                                        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 2\n"
                                        "tap-ui buildingPanel/panelWithButtons/cancel\nwait 2\n";

TEST(ShopBuildScriptTest, EachAppleTreeBoughtCountsTheTreesTheFarmHeldBefore)
{
    DevServerProcess server;
    server.Start();
    std::ifstream sample(server.DataFolder() / "player.json");
    const int coins = devserver_wire::Json::parse(sample)["items"].value("1", 0);
    const FarmScriptRun run("shop-build");
    std::string output;
    const int status = run.Play(server, "wait-loaded\nwait 1\n" + BUY_TWO_APPLE_TREES + "quit\n", 90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "objadd");
    ASSERT_EQ(sent.size(), 2u) << output;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].value("areaid", 0), FARM);
        EXPECT_EQ(sent[i].value("shopid", 0), APPLE_TREE_ENTRY);
        const engine::json::Value placed = sent[i]["obj"];
        EXPECT_EQ(placed.value("id", 0), FIRST_PLACED_ID + i) << placed.dump();
        EXPECT_EQ(placed.value("eid", 0), APPLE_TREE) << placed.dump();
        EXPECT_EQ(placed.value("k", -1), i) << "the trees the farm held before: " << placed.dump();
        EXPECT_FALSE(placed.contains("r")) << placed.dump();
    }
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1", 0), coins - 2 * APPLE_TREE_PRICE);
}

} // namespace
