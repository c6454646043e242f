// The built client against the development server on two sample scenarios,
// played by an input script. On "buildings-speed-up-house-locked" a tap on the
// pump house its story island has not yet given leads to the story map and,
// on top, the notice that the island comes first. On
// "buildings-workers-upgrade" the workers house whose next level the player
// can pay for shows its workers bubble without a tap, and a tap on the bubble
// opens the workers window. Screenshots of both.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string Shot(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(ServiceHousesScriptTest, AnIslandLockedPumpHouseLeadsToTheStoryMapAndItsNotice)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-speed-up-house-locked"}, {}});
    const FarmScriptRun run("speed-up-house-locked");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\nwait-object PumpHouse\ntap-object PumpHouse\nwait 2\n"
        "screenshot " + Shot("speed-up-house-locked.png") + "\n"
        "check-window StoryNotAvailableDialogWindow\nquit\n",
        60, output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(server, "objupgr").empty()) << "a locked house is not repaired";
}

TEST(ServiceHousesScriptTest, AnAffordableWorkersHouseShowsItsBubbleWhoseTapOpensTheWorkers)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-workers-upgrade"}, {}});
    const FarmScriptRun run("workers-upgrade");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\nwait-ui WorkersBubble/btn\n"
        "screenshot " + Shot("workers-upgrade-bubble.png") + "\n"
        "tap-ui WorkersBubble/btn\nwait 2\n"
        "screenshot " + Shot("workers-upgrade-window.png") + "\n"
        "check-window WorkersWindow\nquit\n",
        60, output);
    EXPECT_EQ(status, 0) << output;
}

} // namespace
