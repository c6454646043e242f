// The built client against the development server, played by an input
// script: the sample player holds the silo's ticket, so a tap on the silo
// opens its upgrade window (a screenshot shows it); one tap on the upgrade button upgrades it
// ("objupgr") and the server saves its new level. The HUD's shop button then
// opens the build shop over the farm, and a screenshot shows it. The window's
// help tells where the ticket comes from.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class StorageUpgradeScriptTest : public ::testing::Test {
protected:
    StorageUpgradeScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"storage-upgrade"};
};

// The silo (object 4) stands on cells 25..26 x 69..70.
TEST_F(StorageUpgradeScriptTest, TheSiloIsUpgradedWithItsTicketFromItsUpgradeWindow)
{
    const std::filesystem::path window = std::filesystem::temp_directory_path() / "storage-upgrade-window.png";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "storage-upgrade.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-object Silo\nwait 1.5\n"
        "screenshot " + window.string() + "\n"
        "tap-ui upgradeButton\nwait 1.5\n"
        "tap-ui HUD/HudContent/buttons/shopButton\nwait 1.5\n"
        "screenshot " + shot.string() + "\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : StorageUpgradeWindow"), std::string::npos) << output;
    EXPECT_NE(output.find("[winOpen] win : ShopScreen"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "objupgr"), commands.end()) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["maps"]["1"]["objects"]["4"].value("l", 0), 3) << "the silo's new level is saved";
    EXPECT_EQ(record["items"].value("820", -1), 0) << "the ticket paid for it";
    EXPECT_TRUE(std::filesystem::exists(window));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The upgrade needs the ticket the silo holds; its help names where more come from.
TEST_F(StorageUpgradeScriptTest, TheSilosHelpTellsWhereItsTicketComesFrom)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-object Silo\nwait 1.5\n"
        "tap-ui helpButton\n"
        "wait-text StorageUpgradeHelpWindow/Content/Panel/bubbleCanvasGroup/desc Comes as a reward for orders and events\n"
        "quit\n",
        60, output);
    EXPECT_EQ(status, 0) << output;
}

} // namespace
