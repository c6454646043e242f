// The built client against the development server, played by one input
// script as a new player would: each window the sample farm's HUD opens is
// opened in turn from its button, waited for until it shows its content,
// screenshotted and closed before the next. Looking around spends nothing, so
// the server receives no game command beyond the start-up's and the purse
// stays as it was.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

struct HudWindow {
    std::string Shot;
    // Script lines that open the window and wait for its content.
    std::string Open;
    // Script lines that close it again; empty for the last one.
    std::string Close;
};

const std::vector<HudWindow>& HudWindows()
{
    static const std::vector<HudWindow> windows{
        {"quests", "tap-ui QuestsIcon/button\nwait-text questListPart/title Feed for the hens\nwait 0.5\n", ""},
        {"quest_details",
            "tap-ui questListPart/pager\nwait-text swipeArea/content/txtTitle Feed for the hens\n"
            "wait-text task0/view/textDesc Collect chicken feed at the mill\n"
            "wait-text task0/view/textProgress 0/2\nwait 1\n",
            "tap-ui btnClose\nwait 1\n"},
        {"settings",
            "tap-ui buttons/btnSettings\nwait-text Panel/headerText Settings\n"
            "wait-text content/consentBtn Advert choices\nwait 0.5\n",
            "tap-ui Panel/closeBtn\nwait 1\n"},
        {"story_map", "tap-ui buttons/btnMap\nwait-text homeMapButton/text Back home\nwait 0.5\n",
            "tap-ui Panel/btnClose\nwait 1\n"},
        {"shop", "tap-ui buttons/shopButton\nwait-text nameTextField Workers' house\nwait 0.5\n",
            "tap-ui shop/btnClose\nwait 1\n"},
        {"orders_board",
            "tap-ui buttons/btnCar\nwait-text Panel/windowName Order board\n"
            "wait-text activePanel/placeName Granny Rose\nwait-text row0/textEnough 12/2\nwait 0.5\n",
            "tap-ui Panel/closeButton\nwait 1\n"},
        // The friends panel hides the HUD's buttons while it is open, so it goes last.
        {"friends", "tap-ui buttons/friendsButton\nwait-text Friends/activeBookmarks/1 Friends\nwait 0.5\n", ""},
    };
    return windows;
}

class HudWindowsScriptTest : public ::testing::Test {
protected:
    HudWindowsScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"hud-windows"};
};

TEST_F(HudWindowsScriptTest, EachHudWindowOpensFromItsButtonWithItsContent)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_hud_windows";
    std::filesystem::create_directories(shots);
    std::string script = "wait-loaded\nwait 1\n";
    for (const HudWindow& window : HudWindows()) {
        const std::filesystem::path shot = shots / (window.Shot + ".png");
        std::filesystem::remove(shot);
        script += window.Open + "screenshot " + shot.string() + "\n" + window.Close;
    }
    script += "quit\n";

    std::string output;
    ASSERT_EQ(_run.Play(_server, script, 60, output, {"--fixed-step", "33"}), 0) << output;

    for (const HudWindow& window : HudWindows()) {
        EXPECT_TRUE(std::filesystem::exists(shots / (window.Shot + ".png"))) << window.Shot;
    }
    // The start-up's reads, the event logs and the device's push token
    // ("uname") go out on every run; nothing else may.
    const std::set<std::string> startUp{"server", "getfiles", "info", "nghbrs", "frnd", "fllogs", "uname"};
    std::vector<std::string> sent = FarmScriptRun::Commands(_server);
    std::erase_if(sent, [&startUp](const std::string& command) { return startUp.count(command) > 0; });
    EXPECT_EQ(sent, std::vector<std::string>{}) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("1", 0), 1500) << "coins";
    EXPECT_EQ(record["items"].value("2", 0), 25) << "gems";
}

} // namespace
