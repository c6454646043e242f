// The story tile matrices: both answer the story objects that have a cell
// inside them, also where footprints overlap, count an object once, and
// forget it when it is removed; the bucketed one answers nothing outside the map.

#include "game/Map/IslandSceneFixture.h"

#include "IsoEngine/StoryTileMatrix.h"
#include "IsoEngine/StoryTileMatrixOLD.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The kinds of ground play no part in which objects are inside a cell.
TileBaseType GroundEverywhere(const Tile& /*tile*/) { return TileBaseType::Ground; }

constexpr int HUT = 970;
constexpr int TREE = 971;

class StoryTileMatrixTest : public test::IslandSceneFixture {
protected:
    StoryTileMatrixTest()
    {
        auto hut = DefineStory(HUT, "obstacle", {3, 3});
        hut->InsideSizeX = 1;
        hut->InsideSizeY = 1;
        DefineStory(TREE, "obstacle", {2, 2});
        // Two huts whose footprints overlap, each with one inside cell, and a tree inside whole.
        Place(Island(), "[1,970,6,6],[2,970,7,8],[3,971,12,12]");
        StoryModel(Island(), 1)->DiffPos = {1, 1};
        StoryModel(Island(), 2)->DiffPos = {1, 1};
    }

    MapIsland& Shown() { return dynamic_cast<MapIsland&>(*Game::Map()); }
    std::vector<MapObjectStory*> Objects() { return Shown().StoryObjects(); }

    // Over the island's ground, holding the island's story objects.
    template <typename Matrix>
    std::unique_ptr<Matrix> Filled()
    {
        auto matrix = std::make_unique<Matrix>(Shown().Tilemap.Get(), GroundEverywhere);
        matrix->Load();
        for (MapObjectStory* object : Objects()) {
            matrix->AddChild(*object);
        }
        return matrix;
    }

    std::unique_ptr<StoryTileMatrix> _bucketed;
    std::unique_ptr<StoryTileMatrixOLD> _perTile;

    static std::vector<IsoObject*> Sorted(std::vector<IsoObject*> objects)
    {
        std::sort(objects.begin(), objects.end());
        return objects;
    }
};

TEST_F(StoryTileMatrixTest, BothMatricesAnswerTheSameInsideObjectsOnEveryCell)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    _bucketed = Filled<StoryTileMatrix>();
    _perTile = Filled<StoryTileMatrixOLD>();
    StoryTileMatrix& bucketed = *_bucketed;
    StoryTileMatrixOLD& perTile = *_perTile;
    int insideCells = 0;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            const auto answer = Sorted(bucketed.GetStoryTileInsideObjects({x, y}));
            EXPECT_EQ(answer, Sorted(perTile.GetStoryTileInsideObjects({x, y}))) << x << ", " << y;
            insideCells += answer.empty() ? 0 : 1;
        }
    }
    EXPECT_EQ(insideCells, 1 + 1 + 4) << "one cell per hut, the whole tree";
    const IsoObject* hut = Shown().GetStoryObject(*Island()[1]);
    EXPECT_EQ(bucketed.GetStoryTileInsideObjects({5, 5}), std::vector<IsoObject*>{const_cast<IsoObject*>(hut)});
    EXPECT_TRUE(bucketed.GetStoryTileInsideObjects({6, 6}).empty()) << "a footprint cell outside the inside area";
    EXPECT_TRUE(bucketed.GetStoryTileInsideObjects(-1, 3).empty()) << "outside the map";
    EXPECT_TRUE(perTile.GetStoryTileInsideObjects({-1, 3}).empty());
}

TEST_F(StoryTileMatrixTest, AnObjectAddedTwiceCountsOnceAndItsRemovalRestoresTheCells)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    _bucketed = Filled<StoryTileMatrix>();
    _perTile = Filled<StoryTileMatrixOLD>();
    StoryTileMatrix& bucketed = *_bucketed;
    StoryTileMatrixOLD& perTile = *_perTile;
    MapObjectStory& tree = *Shown().GetStoryObject(*Island()[3]);
    bucketed.AddChild(tree);
    perTile.AddChild(tree);
    EXPECT_EQ(bucketed.GetStoryTileInsideObjects({11, 11}).size(), 1u);
    EXPECT_EQ(perTile.GetStoryTileInsideObjects({11, 11}).size(), 1u);

    bucketed.RemoveChild(tree);
    perTile.RemoveChild(tree);
    EXPECT_TRUE(bucketed.GetStoryTileInsideObjects({11, 11}).empty());
    EXPECT_TRUE(perTile.GetStoryTileInsideObjects({11, 11}).empty());
    EXPECT_EQ(bucketed.GetStoryTileInsideObjects({5, 5}).size(), 1u) << "the others stay";
}

} // namespace
