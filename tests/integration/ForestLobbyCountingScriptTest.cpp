// The forest lobby while its room counts the results (play time over, the
// event still on), on the sample farm against the development server: the
// icon opens the lobby on the board, whose keys bookmark is off and unmarked,
// and the counting note stands clear of the boost buttons at both screen sizes.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "GameInputScriptView.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class ForestLobbyCountingScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The forest room's play ended ten minutes ago; its tutorials are seen.
    ForestLobbyCountingScriptTest() : ScreenScriptFixture("forest-counting", "minigames-forest-counting") {}
};

TEST_P(ForestLobbyCountingScriptTest, TheKeysAreClosedAndTheCountingNoteReadsClearOfTheBoosts)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\n"
            "screenshot " + GetParam().Shot("forest_counting") + "\n"));
    const ForestMainWindow* lobby = ForestMainWindow::Instance.Get();
    ASSERT_NE(lobby, nullptr) << "the icon opens the lobby while the results are counted";
    EXPECT_FALSE(lobby->IsCanPlay());
    MiniGameBookmarkClip* keys = lobby->GetBookmark(ForestMainWindow::BM_KEYS);
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(keys->Button(), nullptr);
    EXPECT_FALSE(keys->Button()->ButtonEnabled()) << "no keys while the results are counted";
    EXPECT_FALSE(keys->alarm && keys->alarm->ActiveSelf()) << "nor a mark asking for them";

    const ForestMainWindowGame* game = lobby->gameContent.Get();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->countingTf.Get(), nullptr);
    ASSERT_TRUE(game->countingTf->GetGameObject().ActiveInHierarchy()) << "the note says the results are being counted";
    ASSERT_NE(game->boostPanel.Get(), nullptr);
    const auto note = GameInputScriptView::ScreenRect(game->countingTf->GetGameObject());
    const auto boosts = GameInputScriptView::ScreenRect(game->boostPanel->GetGameObject());
    ASSERT_TRUE(note && boosts);
    EXPECT_GE(note->y, boosts->y + boosts->height) << "the note stands below the boost buttons, not under them";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ForestLobbyCountingScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
