// The built client against the development server on the sample scenario
// "buildings-roads", played by an input script: a long press on the lone stone
// road (object 1134 on cell 22 75) starts moving it, a drag takes it beside
// the end of the T of roads (23 74) and the placement menu's confirm places it
// there. The server hears "objmove" and saves the road on its new cell.
// Screenshots of the roads before the move and after it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int LONE_ROAD = 1134;

TEST(RoadsScriptTest, ALongPressMovesALoneRoadBesideTheOthers)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-roads"}, {}});
    const FarmScriptRun run("roads");
    const std::filesystem::path before = std::filesystem::temp_directory_path() / "roads-before.png";
    const std::filesystem::path after = std::filesystem::temp_directory_path() / "roads-after.png";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\nscreenshot " + before.string() + "\n"
        // Held still for 1.5 s: the long press fires after 1 s and the editor takes the finger.
        "drag-cells 22 75 22 75 1.5\nwait 0.5\n"
        "drag-cells 22 75 23 74 1\nwait 0.5\n"
        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 2\n"
        "screenshot " + after.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    ASSERT_EQ(FarmScriptRun::Sent(server, "objmove").size(), 1u) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    engine::json::Value road;
    for (const auto& row : record["maps"]["1"]["map"]) {
        if (row.at(0).get<int>() == LONE_ROAD) {
            road = row;
        }
    }
    ASSERT_TRUE(road.is_array()) << record.dump();
    EXPECT_EQ(road.at(2).get<int>(), 23) << road.dump();
    EXPECT_EQ(road.at(3).get<int>(), 74) << road.dump();
    EXPECT_TRUE(std::filesystem::exists(before));
    EXPECT_TRUE(std::filesystem::exists(after));
}

} // namespace
