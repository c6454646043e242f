// The built client against the development server, played by an input script
// on the stock sample, whose silo can be upgraded and shows its alarm bubble
// in the farm's first view. While a long press holds the bench (object 6 at
// cell (21, 71)) and a drag takes it a cell along, a tap on the bubble
// belongs to the editor: no upgrade window opens and a press on the field
// (20, 66) still places the bench. Once the bench is down, the same tap opens the silo's upgrade window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* UPGRADE_WINDOW_OPENED = "win : StorageUpgradeWindow";

TEST(SiloAlarmScriptTest, TheBubbleIsTheEditorsWhileTheBenchIsHeldAndTheSilosOnceItIsPlaced)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run("silo-alarm");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\nwait-ui InfoBubble\n"
        // Held still for 1.5 s: the long press fires after 1 s and the editor takes the finger.
        "drag-cells 21 71 21 71 1.5\nwait 0.5\n"
        "drag-cells 21 71 22 70 1\nwait 0.5\n"
        "tap-ui InfoBubble\nwait 1.5\n"
        "tap-cell 20 66\nwait 2\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find(UPGRADE_WINDOW_OPENED), std::string::npos) << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "objmove"), commands.end()) << "the bench was placed";

    std::string after;
    ASSERT_EQ(run.Play(server, "wait-loaded\nwait 2\nwait-ui InfoBubble\ntap-ui InfoBubble\nwait 1.5\nquit\n", 30, after), 0)
        << after;
    EXPECT_NE(after.find(UPGRADE_WINDOW_OPENED), std::string::npos) << after;
}

} // namespace
