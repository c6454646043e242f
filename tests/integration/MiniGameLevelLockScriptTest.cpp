// The built client against the development server, played by an input
// script: the submarine event opens from level 6 and the level-3 player has
// not entered it. Its HUD icon is greyed with the level it opens at instead of
// its time, and a tap on it offers no entry and asks the server nothing.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MiniGameLevelLockScriptTest : public ::testing::Test {
protected:
    MiniGameLevelLockScriptTest() { _server.Start({{"--scenario", "minigames-submarine-level-locked"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"mini-game-level-lock"};
};

TEST_F(MiniGameLevelLockScriptTest, TheIconOfAnEventAboveThePlayersLevelNamesTheLevelAndOpensNothing)
{
    const std::string icon = std::string("panelLeft/Viewport/ScrollContent/") + hud_offers::SUBMARINE;
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n" + hud_offers::ShowIcon("panelLeft", hud_offers::SUBMARINE)
            + "wait-text " + icon + "/lowLevelText From level 6\n"
            + "tap-ui " + hud_offers::IconButton("panelLeft", hud_offers::SUBMARINE) + "\nwait 3\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("[winOpen] win : EventEnterWindow"), std::string::npos) << output;
    EXPECT_EQ(output.find("[winOpen] win : SubmarineMainWindow"), std::string::npos) << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                  [](const std::string& command) { return command.rfind("submarine", 0) == 0; }),
        0)
        << ::testing::PrintToString(commands);
}

} // namespace
