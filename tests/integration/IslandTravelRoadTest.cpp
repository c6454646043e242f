// The player travels from the farm to the sample island against the
// development server: the story starts, the island's rows arrive, the island
// scene shows its objects and the player's figure, and the way home stays open.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/MapKind.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class IslandTravelRoadTest : public GameStartFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;

    IslandTravelRoadTest() : GameStartFixture("island-travel") {}
};

TEST_F(IslandTravelRoadTest, TheSampleIslandOpensWithItsObjectsAndThePlayer)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));

    ASSERT_TRUE(Settle(Game::Instance()->GoToUserIslandMap(SAMPLE_ISLAND)));
    auto* island = dynamic_cast<MapIsland*>(Game::Map());
    ASSERT_NE(island, nullptr) << "the island scene is the current map";
    EXPECT_EQ(island->StoryObjects().size(), 6u) << "two bushes, a stone, the locked chest, the dynamite and the crate";
    for (const MapObjectStory* object : island->StoryObjects()) {
        EXPECT_TRUE(object->IsShowed()) << object->UserMapObject->Id;
    }
    EXPECT_NE(island->PlayerComponent(), nullptr) << "the player's figure stands on the island";

    ASSERT_TRUE(Settle(Game::Instance()->GoToUserFarm()));
    EXPECT_EQ(Game::Map()->Kind(), MapKind::MapHome);
}

} // namespace
