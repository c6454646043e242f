// The built client against the development server in the README scenario
// "rewards-reward-box-decor": the reward box below the fields drops 50 coins
// and an item that names the bench decoration, which the reward window shows
// as the bench's own icon. Held down, the coins' tile names the coins and the
// bench's tile names the bench; Take then closes the window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class RewardTileHintScriptTest : public ::testing::Test {
protected:
    RewardTileHintScriptTest() { _server.Start({{"--scenario", "rewards-reward-box-decor"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"reward-tile-hint"};
};

std::filesystem::path Shot(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("reward-tile-hint-" + name + ".png");
}

// Holds a press on the tile at that point until the hint reads the name, then lets go.
std::string HoldTile(const std::string& point, const std::string& hint, const std::string& name)
{
    return "press " + point + "\nwait-text " + hint + " " + name + "\nwait 0.5\nscreenshot " + Shot(name).string()
        + "\nrelease " + point + "\nwait 2.5\n";
}

TEST_F(RewardTileHintScriptTest, AHeldTileNamesItsItemOrItsEntity)
{
    for (const char* name : {"Coins", "Bench"}) {
        std::filesystem::remove(Shot(name));
    }
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-cell 19 69\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\n"
        "screenshot " + Shot("window").string() + "\n"
            + HoldTile("600 262", "HeaderTextHint/header", "Coins") + HoldTile("680 262", "TextHint/text", "Bench")
            + "check-window YouGotItemsWindow\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    for (const char* name : {"Coins", "Bench"}) {
        EXPECT_TRUE(std::filesystem::exists(Shot(name))) << name;
    }
}

} // namespace
