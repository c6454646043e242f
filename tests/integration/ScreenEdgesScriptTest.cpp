// The built client against the development server on a 4:3 screen, played by
// one input script as a new player would: a window with a dimmed backdrop
// (the settings), a band along the screen's bottom (the shop) and a window
// over the whole screen (the farmer pass) are opened from the HUD and each
// must read whole, which includes reaching the screen's edges instead of
// stopping at the edges of the 16:9 layout frame with the map showing beyond.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

struct EdgeWindow {
    std::string Shot;
    std::string Class;
    // Script lines that open the window and wait for its content.
    std::string Open;
    // Script lines that close it again.
    std::string Close;
};

const std::vector<EdgeWindow>& EdgeWindows()
{
    static const std::vector<EdgeWindow> windows{
        {"settings", "SettingsWindow", "tap-ui buttons/btnSettings\nwait-text Panel/headerText Settings\nwait 0.5\n",
            "tap-ui Panel/closeBtn\nwait 1\n"},
        {"shop", "ShopScreen", "tap-ui buttons/shopButton\nwait-text nameTextField Workers' house\nwait 0.5\n",
            "tap-ui shop/btnClose\nwait 1\n"},
        {"farmer_pass", "FarmerPassWindow", "wait-ui farmerPassButton\ntap-ui farmerPassButton\nwait-text topBar/Title Spring pass\nwait 1\n",
            "tap-ui btnClose\nwait 1\n"},
    };
    return windows;
}

class ScreenEdgesScriptTest : public ::testing::Test {
protected:
    ScreenEdgesScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"screen-edges"};
};

TEST_F(ScreenEdgesScriptTest, BackdropsAndFullScreenWindowsFillA4To3Screen)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_screen_edges";
    std::filesystem::create_directories(shots);
    std::string script = "wait-loaded\nwait 1\n";
    for (const EdgeWindow& window : EdgeWindows()) {
        const std::filesystem::path shot = shots / (window.Shot + ".png");
        std::filesystem::remove(shot);
        script += window.Open + "screenshot " + shot.string() + "\ncheck-window " + window.Class + "\n" + window.Close;
    }
    script += "quit\n";

    std::string output;
    ASSERT_EQ(_run.Play(_server, script, 90, output, {"--fixed-step", "33", "--size", "1024x768"}), 0) << output;
    for (const EdgeWindow& window : EdgeWindows()) {
        EXPECT_TRUE(std::filesystem::exists(shots / (window.Shot + ".png"))) << window.Shot;
    }
    // Looking at windows spends nothing: the start-up's reads, the event logs
    // and the device's push token go out, nothing else.
    const std::set<std::string> startUp{"server", "getfiles", "info", "nghbrs", "frnd", "fllogs", "uname"};
    std::vector<std::string> sent = FarmScriptRun::Commands(_server);
    std::erase_if(sent, [&startUp](const std::string& command) { return startUp.count(command) > 0; });
    EXPECT_EQ(sent, std::vector<std::string>{}) << output;
}

} // namespace
