// The forest lobby's contest table on the sample farm against the development
// server, opened once the player has taken the pass's first reward: each prize
// band reads its title in words and shows only the items its prize has, and
// the player's own row carries the player's level, as the rivals' rows do.

#include "integration/ScreenScriptFixture.h"

#include "integration/ForestLobbyScript.h"

#include "GameInputScriptView.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowCompetitions.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopTitleClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopUserClip.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ForestContestTableScriptTest : public ScreenScriptFixture {
protected:
    // Lollipops for the forest's first pass prize, its tutorials still to come.
    ForestContestTableScriptTest() : ScreenScriptFixture("forest-contest", "minigames-forest-reward-due") {}

    static std::size_t ShownSlots(const MiniGameTopTitleClip& band)
    {
        std::size_t shown = 0;
        if (const engine::GameObject* slots = band.itemsContainer.Get()) {
            for (std::size_t i = 0; i < slots->ChildCount(); ++i) {
                shown += slots->GetChild(i).ActiveSelf() ? 1 : 0;
            }
        }
        return shown;
    }
};

TEST_F(ForestContestTableScriptTest, PrizeBandsReadInWordsAndThePlayersRowCarriesTheLevel)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        forest_lobby::Open() + "tap-ui chestButton\nwait 3\ntap-ui MiniGameMainPassThresholdItem/freeChest/takeButton\n"
              "wait-ui MiniGamePremiumHelpWindow\nwait 2\ntap-ui MiniGamePremiumHelpWindow/Content/Panel/closeButton\nwait 2\n"
              "tap-ui bookmark3\nwait 2\nwait-text ForestTopTitleClip/titleText Forest champions\n"));
    const ForestMainWindow* lobby = Open<ForestMainWindow>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->ratingContent);
    std::size_t bands = 0;
    bool ownRow = false;
    for (const auto& row : lobby->ratingContent->Items()) {
        if (const auto* band = dynamic_cast<const ForestTopTitleClip*>(row.Clip)) {
            ++bands;
            const std::string title = band->titleText ? band->titleText->GetText() : std::string();
            EXPECT_FALSE(title.empty() || title.front() == '@') << title;
            EXPECT_EQ(ShownSlots(*band), band->Entries().size()) << title << ": no empty item box";
        } else if (const auto* player = dynamic_cast<const ForestTopUserClip*>(row.Clip);
                   player != nullptr && player->User != nullptr && player->User->IsCurrentUser()) {
            ownRow = true;
            ASSERT_TRUE(player->levelText);
            EXPECT_EQ(player->levelText->GetText(), "3") << "the player's level, not 0";
        }
    }
    EXPECT_EQ(bands, 2u) << "the sample room's two prize bands";
    EXPECT_TRUE(ownRow);
}

} // namespace
