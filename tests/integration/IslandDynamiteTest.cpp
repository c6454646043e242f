// The player blows a dynamite on the sample island against the development
// server: the island's dynamite editor places it, a tap moves it beside the
// bush by the start, confirming takes the island bomb and the blast goes out
// as "story_bomb", which the server answers by spending the bomb.

#include "integration/GameStartFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "Map/Editor/MapObjectDynamiteWrapper.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapIsland.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class IslandDynamiteTest : public GameStartFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;
    static constexpr int ISLAND_BOMB = 80;
    // Opened at the start, beside the bush at (3, 3) and the crate at (2, 2).
    static constexpr IsoCell BESIDE_THE_BUSH{3, 2};

    // The sample player holds no island bomb; this one holds one.
    IslandDynamiteTest() : GameStartFixture("island-dynamite", "story-island-bomb") {}
};

TEST_F(IslandDynamiteTest, APlacedDynamiteIsBlownOnTheServer)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserIslandMap(SAMPLE_ISLAND)));
    auto* island = dynamic_cast<MapIsland*>(Game::Map());
    ASSERT_NE(island, nullptr);
    StoryDynamiteController* dynamite = island->DynamiteController();
    ASSERT_NE(dynamite, nullptr);
    ASSERT_EQ(Saved(ISLAND_BOMB), 1);

    int blown = 0;
    engine::Disposable onBlow = dynamite->OnBlow.Subscribe([&blown] { ++blown; });
    dynamite->PlaceDynamite();
    ASSERT_EQ(dynamite->CurrentState, EditorController::State::STORY_BOMB);
    auto* touch = dynamic_cast<MapEditorTouchController*>(dynamite->TouchController.Get());
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(touch->MovedObject(), nullptr);
    touch->OnTileUpEvent.Invoke(BESIDE_THE_BUSH, TileBaseType::Ground);
    ASSERT_TRUE(touch->MovedObject()->CanCommit()) << "opened ground";

    ASSERT_TRUE(dynamite->Commit());
    EXPECT_EQ(dynamite->CurrentState, EditorController::State::NONE);
    EXPECT_TRUE(UntilAnswered([this] { return Saved(ISLAND_BOMB) == 0; })) << "the server spent the bomb";
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "story_bomb"), commands.end());
    EXPECT_TRUE(RunUntil([&blown] { return blown == 1; })) << "the blast ran to its end";
}

} // namespace
