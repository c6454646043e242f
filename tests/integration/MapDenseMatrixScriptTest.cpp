// The built client against the development server on "map-island-optimization",
// whose player info switches the maps to their dense tile matrix ("isl_optim"):
// the farm loads on it, and a long press and a drag move the bench (object 6
// at cell (21, 71)) two cells along as on the dictionary matrix of the stock
// sample: the placement reads the cells' ground and occupancy from it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MapDenseMatrixScriptTest : public ::testing::Test {
protected:
    static constexpr int BENCH_ID = 6;

    MapDenseMatrixScriptTest() { _server.Start({{"--scenario", "map-island-optimization"}, {}}); }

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

    DevServerProcess _server;
    FarmScriptRun _run{"dense-matrix"};
};

TEST_F(MapDenseMatrixScriptTest, TheBenchMovesOverTheDenseMatrix)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "drag-cells 21 71 21 71 1.5\nwait 0.5\n"
        "drag-cells 21 71 22 70 1\nwait 0.5\n"
        "tap-cell 20 66\nwait 2\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "objmove"), commands.end()) << output;
    const engine::json::Value bench = SavedBench();
    ASSERT_TRUE(bench.is_array()) << FarmScriptRun::SavedRecord(_server).dump();
    EXPECT_EQ(bench.at(2).get<int>(), 22) << bench.dump();
    EXPECT_EQ(bench.at(3).get<int>(), 70) << bench.dump();
}

} // namespace
