// The built client against the development server on the sample scenario "buildings-wheat-packs",
// played by an input script: the silo, without its upgrade ticket, opens its
// goods window with two tabs, all goods and fruit. The silo wears a golden skin
// for an hour, so the window is named after the skin and counts its ten more
// places. The window reads whole; a tap on the fruit tab lists only the orange
// the player does not hold, and a tap back on all goods lists the corn first
// again.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(StorageWindowTabsScriptTest, TheSkinnedSilosFruitTabListsOnlyTheFruitAndTheFirstTabAllGoodsAgain)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-wheat-packs"}, {}});
    FarmScriptRun run{"storage-tabs"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "storage-tabs.png";
    // The first text of a cell is its count: the corn's 8 heads all goods, the orange's 0 the fruit.
    const std::string firstCount = "wait-text scrollContent/StorageCellRow[1] ";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\nwait-object Silo\ntap-object Silo\n" + firstCount + "8\nwait 1\n"
        "wait-text Panel/header/title Golden silo\nwait-text capacityContainer/capacity Capacity 8/60\n"
        "check-window StorageWindow\n"
        "tap-ui inactiveTabsContainer/StorageInactiveTab[2]/content\n" + firstCount + "0\nwait 0.5\n"
        "screenshot " + shot.string() + "\ncheck-window StorageWindow\n"
        "tap-ui inactiveTabsContainer/StorageInactiveTab[1]/content\n" + firstCount + "8\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : StorageWindow"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
