/*
 * Checks how the prefab holder maps tile ids and tile names to base types, how two tiles compare,
 * and how a random cloud is drawn. Each test gets a fresh component with six named ground tiles,
 * and the clouds stay empty until a test fills them.
 */
#include "Core/BasePrefabs.h"

#include "game/GameLoopFixture.h"

#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Makes a new object on each call, so two tiles of one name are different pointers and can only
// match by name.
Tile MakeTile(const std::string& name)
{
    return std::make_shared<const TileBase>(name);
}

class BasePrefabsTest : public GameLoopFixture {
protected:
    BasePrefabsTest() : Prefabs(engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>())
    {
        Prefabs.TileGround = MakeTile("ground");
        Prefabs.TileWater = MakeTile("water");
        Prefabs.TileSand = MakeTile("sand");
        Prefabs.TileRoad = MakeTile("road");
        Prefabs.TileCarRoad = MakeTile("car_road");
        Prefabs.TileTeleportGround = MakeTile("teleport");
        // The tiles are set before the first frame, so whatever the component does in it already
        // sees them.
        Frame();
    }
    // The tile cache in Utils is shared between tests and has to be emptied by hand.
    ~BasePrefabsTest() override { Utils::ClearTilesCache(); }

    BasePrefabs& Prefabs;
};

TEST_F(BasePrefabsTest, TileIdsSwapCarRoadAndTeleportGround)
{
    // Ids 1 to 6 have a type; 0, 7 and -1 lie just outside and must give Unknown.
    const std::vector<std::pair<int, TileBaseType>> cases{
        {0, TileBaseType::Unknown},
        {1, TileBaseType::Ground},
        {2, TileBaseType::Water},
        {3, TileBaseType::Sand},
        {4, TileBaseType::Road},
        {5, TileBaseType::CarRoad},
        {6, TileBaseType::TeleportGround},
        {7, TileBaseType::Unknown},
        {-1, TileBaseType::Unknown},
    };
    for (const auto& [id, type] : cases) {
        EXPECT_EQ(Prefabs.GetTileById(id), type) << id;
    }
}

TEST_F(BasePrefabsTest, TilesAreMatchedByName)
{
    const std::vector<std::pair<Tile, TileBaseType>> cases{
        {nullptr, TileBaseType::Unknown},
        {Prefabs.TileWater, TileBaseType::Water},
        {MakeTile("ground"), TileBaseType::Ground},
        {MakeTile("teleport"), TileBaseType::TeleportGround},
        {MakeTile("car_road"), TileBaseType::CarRoad},
        {MakeTile("lava"), TileBaseType::Unknown},
    };
    for (const auto& [tile, type] : cases) {
        // The first case has no tile, so the message must not read its name.
        EXPECT_EQ(Prefabs.GetTileBaseType(tile), type) << (tile ? tile->Name() : "no tile");
    }
}

TEST_F(BasePrefabsTest, TileEqualityNeedsTwoTilesOfOneName)
{
    Tile grass = MakeTile("grass");
    EXPECT_TRUE(Utils::IsTilesEquals(grass, MakeTile("grass")));
    EXPECT_FALSE(Utils::IsTilesEquals(grass, MakeTile("Grass")));
    EXPECT_FALSE(Utils::IsTilesEquals(grass, nullptr));
    // Two missing tiles are not equal, unlike two null pointers.
    EXPECT_FALSE(Utils::IsTilesEquals(nullptr, nullptr));
}

TEST_F(BasePrefabsTest, ARandomCloudIsOneOfTheClouds)
{
    // With no clouds set the answer is null.
    EXPECT_EQ(Prefabs.GetRandomCloud(), nullptr);
    Prefabs.clouds = {MakeTile("cloud1"), MakeTile("cloud2"), MakeTile("cloud3")};
    std::set<Tile> picked;
    // If the draw is even, 200 draws miss one of three clouds with a chance of about (2/3)^200, so
    // the test does not fail by luck.
    for (int i = 0; i < 200; ++i) {
        picked.insert(Prefabs.GetRandomCloud());
    }
    EXPECT_EQ(picked, std::set<Tile>(Prefabs.clouds.begin(), Prefabs.clouds.end()));
}

} // namespace
