// The forest lobby on the sample farm against the development server, at both
// screen sizes, in two states of its room:
// - the results being counted (play time over, the event still on): the icon
//   opens the lobby on the board, whose keys bookmark is off and unmarked, and
//   the counting note stands clear of the boost buttons;
// - the first pass prize taken: the contest bookmark shows the room's five
//   players and the titles of its prizes, every row inside the table, each
//   title with as many prize tiles as its prize has items, a picture for every
//   player and texts that read; the showing saves the result.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "GameInputScriptView.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowCompetitions.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopTitleClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopUserClip.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lobby opened from the HUD's forest icon at the size under test, then the given script played.
class ForestLobbyScreen : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    using ScreenScriptFixture::ScreenScriptFixture;

    ForestMainWindow* OpenThen(const std::string& script)
    {
        _screen = LoadAt(GetParam());
        const bool played = Play(*_screen.Host, _view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\n" + script);
        EXPECT_TRUE(played);
        return played ? ForestMainWindow::Instance.Get() : nullptr;
    }

private:
    Screen _screen;
    GameInputScriptView _view;
};

class ForestLobbyCountingScriptTest : public ForestLobbyScreen {
protected:
    // The forest room's play ended ten minutes ago; its tutorials are seen.
    ForestLobbyCountingScriptTest() : ForestLobbyScreen("forest-counting", "minigames-forest-counting") {}
};

TEST_P(ForestLobbyCountingScriptTest, TheKeysAreClosedAndTheCountingNoteReadsClearOfTheBoosts)
{
    const ForestMainWindow* lobby = OpenThen("screenshot " + GetParam().Shot("forest_counting") + "\n");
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

class ForestContestScriptTest : public ForestLobbyScreen {
protected:
    // Five players (Robin, the player, third with 12), prizes for places 1 and 3 of one item each.
    ForestContestScriptTest() : ForestLobbyScreen("forest-contest", "minigames-forest-contest") {}
};

TEST_P(ForestContestScriptTest, TheTableReadsWholeInsideItsFrame)
{
    const ForestMainWindow* lobby = OpenThen(
        "tap-ui bookmark3\nwait 3\nscreenshot " + GetParam().Shot("forest_contest") + "\ncheck-window ForestMainWindow\n");
    ASSERT_NE(lobby, nullptr);
    const ForestMainWindowCompetitions* tab = lobby->ratingContent.Get();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->tableContainer && tab->tableContainer->ActiveInHierarchy()) << "the first prize taken opens the table";
    ASSERT_EQ(tab->Items().size(), 7u);
    EXPECT_EQ(tab->TitleCount(), 2u);

    const auto frame = GameInputScriptView::ScreenRect(*tab->scrollContainer);
    ASSERT_TRUE(frame);
    for (const auto& row : tab->Items()) {
        ASSERT_TRUE(row.Owner);
        const engine::GameObject& node = row.Owner->GetGameObject();
        if (const auto shown = GameInputScriptView::ShownPart(node)) {
            EXPECT_TRUE(shown->y >= frame->y - 1 && shown->YMax() <= frame->YMax() + 1) << node.Name() << " stays inside the table";
        }
        if (const auto* title = dynamic_cast<const ForestTopTitleClip*>(row.Clip)) {
            std::size_t tiles = 0;
            for (const engine::GameObject* entry : title->itemsContainer->Children()) {
                tiles += entry->ActiveSelf() ? 1 : 0;
            }
            EXPECT_EQ(tiles, 1u) << "one tile for the prize's one item, no empty ones";
        } else if (const auto* user = dynamic_cast<const ForestTopUserClip*>(row.Clip)) {
            ASSERT_TRUE(user->avatar);
            EXPECT_TRUE(user->avatar->GetSprite().has_value()) << user->User->Name << " has a picture";
            EXPECT_GT(user->User->Level, 0) << user->User->Name << " has a level";
        }
    }
    EXPECT_FALSE(Sent("forest_save_res").empty());
}

const auto EverySize = ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768});
INSTANTIATE_TEST_SUITE_P(EveryScreen, ForestLobbyCountingScriptTest, EverySize, ScreenSize::Name);
INSTANTIATE_TEST_SUITE_P(EveryScreen, ForestContestScriptTest, EverySize, ScreenSize::Name);

} // namespace
