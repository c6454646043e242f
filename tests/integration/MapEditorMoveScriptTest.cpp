// The built client against the development server, played by an input script:
// a long press on the sample farm's bench (object 6 at cell (21, 71)) starts
// moving it, a drag takes it two cells along, and a press on a field, another
// movable object, places the bench where it stands. The server hears "objmove"
// and saves the new cell with the bench unturned. The screenshot taken while
// the bench is held shows its placement grid. Turned with the placement
// menu's rotate and placed with its confirm, the bench goes with "r" on the wire.
// On "map-island-optimization", whose player info switches the maps to their
// dense tile matrix ("isl_optim"), the same moves place the bench the same way.
// Put away with the menu's stash, the bench waits under the shop's storage tab,
// whose card places it again for nothing ("objgetstore").
// A tap on a building's bubble while the bench is held leaves the move on.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class MapEditorMoveScriptTest : public ::testing::Test {
protected:
    static constexpr int BENCH_ID = 6;

    MapEditorMoveScriptTest() { _server.Start(); }

    // The bench's row in the record the server saved; not an array without one.
    engine::json::Value SavedBench() const
    {
        const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
        engine::json::Value bench;
        for (const auto& row : record["maps"]["1"]["map"]) {
            if (row.at(0).get<int>() == BENCH_ID) {
                bench = row;
            }
        }
        return bench;
    }

    // A long press, a drag two cells along and a press on the field place the
    // bench on (22, 70), heard by the server as "objmove". `whileHeld` plays
    // between the long press and the drag.
    void MoveBenchTwoCellsAlong(const FarmScriptRun& run, const std::string& whileHeld);
    void MoveBenchTwoCellsAlong() { MoveBenchTwoCellsAlong(_run, {}); }

    // The rows of the saved home map that hold the bench's entity.
    std::vector<engine::json::Value> SavedBenchRows() const
    {
        std::vector<engine::json::Value> rows;
        const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
        for (const auto& row : record["maps"]["1"]["map"]) {
            if (row.at(1).get<int>() == BENCH_ENTITY) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static constexpr int BENCH_ENTITY = 400;

    DevServerProcess _server;
    FarmScriptRun _run{"editor-move"};
};

TEST_F(MapEditorMoveScriptTest, ALongPressADragAndAPressElsewhereMoveTheBench)
{
    MoveBenchTwoCellsAlong();
}

TEST_F(MapEditorMoveScriptTest, TheBenchMovesAlikeOverTheDenseTileMatrix)
{
    _server.Stop();
    _server.Start({{"--scenario", "map-island-optimization"}, {}});
    MoveBenchTwoCellsAlong();
}

TEST_F(MapEditorMoveScriptTest, ATapOnABuildingsBubbleWhileTheBenchIsHeldIsIgnored)
{
    // The mine's bubble would open the mine and drop the move; the mill's
    // advert bubble would open its build panel and draw the camera away.
    const struct {
        const char* scenario;
        const char* bubble;
    } cases[] = {
        {"buildings-decor-reward", "BuildBubble/back"},
        {"buildings-mill-advert", "ItemBubble/btn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        _server.Stop();
        _server.Start({{"--scenario", c.scenario}, {}});
        // A client folder of its own: the first run's saved state would change the second's farm.
        const FarmScriptRun run(std::string("editor-move-") + c.scenario);
        MoveBenchTwoCellsAlong(run, std::string("wait-ui ") + c.bubble + "\ntap-ui " + c.bubble + "\nwait 1.5\n");
    }
}

void MapEditorMoveScriptTest::MoveBenchTwoCellsAlong(const FarmScriptRun& run, const std::string& whileHeld)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "editor-move-grid.png";
    std::string output;
    const int status = run.Play(_server,
        "wait-loaded\nwait 1\n"
        // Held still for 1.5 s: the long press fires after 1 s and the editor takes the finger.
        "drag-cells 21 71 21 71 1.5\nwait 0.5\n"
            + whileHeld +
        "drag-cells 21 71 22 70 1\nwait 0.5\n"
        "screenshot " + shot.string() + "\n"
        // The field at (20, 66) can move too: pressing it places the bench.
        "tap-cell 20 66\nwait 2\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "objmove"), commands.end());
    const engine::json::Value bench = SavedBench();
    ASSERT_TRUE(bench.is_array()) << FarmScriptRun::SavedRecord(_server).dump();
    EXPECT_EQ(bench.at(2).get<int>(), 22) << bench.dump();
    EXPECT_EQ(bench.at(3).get<int>(), 70) << bench.dump();
    EXPECT_EQ(bench.at(4).get<int>(), 0) << "no \"r\" for a bench that was not turned";
}

TEST_F(MapEditorMoveScriptTest, ThePlacementMenuTurnsTheHeldBenchAndItsConfirmSendsTheFlip)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "drag-cells 21 71 21 71 1.5\nwait 0.5\n"
        "tap-ui buildingPanel/panelWithButtons/rotate\nwait 0.5\n"
        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 2\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "objmove"), 1) << output;
    const engine::json::Value bench = SavedBench();
    ASSERT_TRUE(bench.is_array()) << FarmScriptRun::SavedRecord(_server).dump();
    EXPECT_EQ(bench.at(2).get<int>(), 21) << "placed where it stood: " << bench.dump();
    EXPECT_EQ(bench.at(3).get<int>(), 71) << "placed where it stood: " << bench.dump();
    EXPECT_EQ(bench.at(4).get<int>(), 1) << "the server took the flip the move carried: " << bench.dump();
}

TEST_F(MapEditorMoveScriptTest, AStashedBenchComesBackFromTheShopsStorageTabForNothing)
{
    std::ifstream sample(_server.DataFolder() / "player.json");
    const int coins = engine::json::Value::parse(sample)["items"]["1"].get<int>();
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "drag-cells 21 71 21 71 1.5\nwait-ui panelWithButtons/stash\nwait 1\n"
        "tap-ui panelWithButtons/stash\nwait 2\n"
        // The storage tab follows the shop's own two while the store holds something.
        "tap-ui shopButton\nwait 1.5\ntap-ui inactiveTabPanel/tab2\nwait-text shop/title Storage\nwait 1\n"
        "tap 110 576\nwait 1.5\n"
        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 2\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "objputstore"), 1) << output;
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "objgetstore"), 1) << output;
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "objadd"), 0) << "taken from the store, not bought";
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(SavedBenchRows().size(), 1U) << record["maps"]["1"]["map"].dump();
    EXPECT_EQ(record["store"].value(std::to_string(BENCH_ENTITY), 0), 0) << record["store"].dump();
    EXPECT_EQ(record["items"]["1"].get<int>(), coins) << "a bench from the store costs nothing";
}

} // namespace
