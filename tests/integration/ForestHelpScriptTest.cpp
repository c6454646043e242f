// The forest lobby's help on the sample farm against the development server:
// its "?" opens the help pages, and the keys page's button closes the help and
// turns the open lobby to its keys tab, at both screen sizes.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "GameInputScriptView.h"
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameHelpWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"

#include "engine/render/EngineHost.h"

#include <gtest/gtest.h>

namespace {

class ForestHelpScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The forest's tutorials seen, so the lobby opens straight on its board.
    ForestHelpScriptTest() : ScreenScriptFixture("forest-help", "minigames-forest-board") {}
};

TEST_P(ForestHelpScriptTest, TheKeysPageTurnsTheOpenLobbyToItsKeys)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST)
            + "wait-ui ForestMainWindow\nwait 3\ntap-ui helpBtn\nwait-ui ForestGameHelpWindow\nwait 1\n"
              "tap-ui ForestGameHelpWindow/Content/Panel/nextButton\nwait 1\n"
              "check-window ForestGameHelpWindow\nscreenshot " + GetParam().Shot("forest_help_keys") + "\n"
              "tap-ui ForestGameHelpWindow/Content/Panel/button\nwait 1\n"));
    EXPECT_EQ(Open<ForestGameHelpWindow>(), nullptr) << "the keys button closes the help";
    const ForestMainWindow* lobby = ForestMainWindow::Instance.Get();
    ASSERT_NE(lobby, nullptr) << "the lobby stays open";
    EXPECT_EQ(lobby->CurrentBookmark(), ForestMainWindow::BM_KEYS);
    EXPECT_TRUE(Sent("forest_map_gen").empty()) << "the board in play is not asked for again";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ForestHelpScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
