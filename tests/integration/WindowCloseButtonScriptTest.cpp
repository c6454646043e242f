// Windows that close on a tap beside them or on the back key alone showed a
// player no way out: each now has a close button, and a tap on it closes the
// window. The back key after it proves it: with the window still open it
// would close the window instead of asking to quit the game.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct ClosableWindow {
    std::string Name;
    std::string Scenario;
    std::string Class;
    std::string Open;
    std::string CloseButton;
    // What takes the player back to the farm once the window is closed.
    std::string Home;
};

void PrintTo(const ClosableWindow& window, std::ostream* out) { *out << window.Name; }

const std::vector<ClosableWindow> CLOSABLE_WINDOWS{
    {"chat", "", "ChatScreen", "tap-ui buttons/chatButton\n", "ChatScreen/Content/panel/closeButton", ""},
    {"online_bonus", "online-bonus", "OnlineBonusWindow", hud_offers::TapIcon("panelLeft", "OfferIconOnlineBonus"),
        "OnlineBonusWindow/Content/Panel/closeButton", ""},
    // The second estate's rooms, through the farm's gate; the HUD's home button takes the player back.
    {"rooms", "account-estate", "EstateRoomSelector",
        "tap-cell 18 66\nwait 1\nwait-loaded\nwait 4\ntap-ui btnEstateLocations\n",
        "EstateRoomSelector/Content/Panel/closeButton", "tap-ui homeButton\nwait 1\nwait-loaded\nwait 2\n"},
};

class WindowCloseButtonScriptTest : public ::testing::TestWithParam<ClosableWindow> {};

TEST_P(WindowCloseButtonScriptTest, TheCloseButtonClosesTheWindow)
{
    const ClosableWindow& window = GetParam();
    const std::string script = "wait-loaded\nwait 2\n" + window.Open + "wait-ui " + window.CloseButton
        + "\nwait 1\ncheck-window " + window.Class + "\ntap-ui " + window.CloseButton + "\nwait 2\n" + window.Home
        + "key Escape\nwait 2\ncheck-window ExitWindow\nquit\n";
    const FarmScriptRun::Played run = FarmScriptRun::PlayScenario(window.Scenario, script, 120);
    EXPECT_EQ(run.Status, 0) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(SidePanelsAndBonus, WindowCloseButtonScriptTest, ::testing::ValuesIn(CLOSABLE_WINDOWS),
    [](const ::testing::TestParamInfo<ClosableWindow>& info) { return info.param.Name; });

} // namespace
