// The energy cost matrix on the fixture's 20 x 20 island with the player at
// (12, 13): what entering story objects costs, what blocks the way, and where
// ways stop.

#include "game/GameLoopFixture.h"
#include "game/Map/Components/PathIslandFixture.h"

#include "Events/EventController.h"
#include "Map/Components/MapEnergyMatrixComponent.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int ENERGY_WALL = 910;  // cannot be cleared
constexpr int ENERGY_BUSH = 911;  // 2 energy
constexpr int ENERGY_LOG = 912;   // 5 energy over two cells along y

class MapEnergyMatrixComponentTest : public test::PathIslandFixture {
protected:
    MapEnergyMatrixComponentTest()
    {
        DefineStory(ENERGY_WALL, "obstacle");
        DefineStory(ENERGY_BUSH, "obstacle")->EnergyCount = 2;
        DefineStory(ENERGY_LOG, "obstacle", {1, 2})->EnergyCount = 5;
    }

    static MapEnergyMatrixComponent& Matrix() { return Shown().AddMapComponent<MapEnergyMatrixComponent>(); }
    static int WeightAt(IsoCell cell)
    {
        Matrix().TryCalculate();
        const WeightTile* tile = Matrix().TileAt(cell);
        return tile != nullptr ? tile->Weight : -1;
    }
    // The row y as water, but for the cell at x = 12.
    void WaterRowWithAGap(int y)
    {
        for (int x = 0; x < 20; ++x) {
            if (x != 12) {
                WaterCells.push_back({x, y});
            }
        }
    }
    static void PlaceOne(int id, int entity, IsoCell cell)
    {
        Place(Island(), "[" + std::to_string(id) + "," + std::to_string(entity) + "," + std::to_string(cell.x) + ","
                + std::to_string(cell.y) + "]");
    }
};

TEST_F(MapEnergyMatrixComponentTest, AnObjectOverTwoCellsIsPaidOnceOnEnteringIt)
{
    // The only way south goes through the log on (12, 15) and (12, 16).
    WaterRowWithAGap(15);
    WaterRowWithAGap(16);
    PlaceOne(1, ENERGY_LOG, {12, 16});
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(WeightAt({12, 14}), 0);
    EXPECT_EQ(WeightAt({12, 15}), 5);
    EXPECT_EQ(WeightAt({12, 16}), 5);
    EXPECT_EQ(WeightAt({12, 17}), 5);
    EXPECT_EQ(WeightAt({3, 19}), 5);
    EXPECT_EQ(Matrix().GetPath({12, 18}), (std::vector<IsoCell>{{12, 14}, {12, 15}, {12, 16}, {12, 17}, {12, 18}}));
}

TEST_F(MapEnergyMatrixComponentTest, AnObjectThatCannotBeClearedIsWalkedAroundOrClosesTheWay)
{
    PlaceOne(1, ENERGY_WALL, {12, 14});
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(WeightAt({12, 14}), WeightTile::UNREACHED);
    const std::vector<IsoCell> around = Matrix().GetPath({12, 15});
    EXPECT_EQ(around.size(), 4u);
    EXPECT_EQ(std::count(around.begin(), around.end(), IsoCell{12, 14}), 0);
    EXPECT_TRUE(Matrix().GetPath({12, 14}).empty());
}

TEST_F(MapEnergyMatrixComponentTest, AWallAcrossTheIslandLeavesTheFarSideUnreached)
{
    WaterRowWithAGap(15);
    PlaceOne(1, ENERGY_WALL, {12, 15});
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(WeightAt({12, 16}), WeightTile::UNREACHED);
    EXPECT_TRUE(Matrix().GetPath({12, 19}).empty());
    EXPECT_EQ(WeightAt({5, 15}), 0) << "the water of the wall's row is reached from the near side";
}

TEST_F(MapEnergyMatrixComponentTest, AWayEndsOnATileThePlayerCannotStandOn)
{
    WaterCells = {{12, 15}};
    ASSERT_TRUE(LoadIsland());

    const WeightTile* water = (Matrix().TryCalculate(), Matrix().TileAt({12, 15}));
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->Weight, 0);
    EXPECT_EQ(Matrix().GetPath({12, 15}), (std::vector<IsoCell>{{12, 14}, {12, 15}}));
    EXPECT_TRUE(water->Children().empty()) << "no way goes on from the water";
    EXPECT_NE(Matrix().TileAt({12, 16})->Parent(), water);
}

TEST_F(MapEnergyMatrixComponentTest, OfTwoEqualWaysTheOneRelaxedFirstKeepsTheTile)
{
    ASSERT_TRUE(LoadIsland());

    // (13, 14) is as near through (13, 13) as through (12, 14): the east step is offered first.
    EXPECT_EQ(Matrix().GetPath({13, 14}), (std::vector<IsoCell>{{13, 13}, {13, 14}}));
    EXPECT_EQ(Matrix().GetPath({11, 12}), (std::vector<IsoCell>{{12, 12}, {11, 12}}));
    EXPECT_TRUE(Matrix().GetPath({12, 13}).empty()) << "the player's own cell";
}

TEST_F(MapEnergyMatrixComponentTest, ThePlayersOwnTileCostsWhatStandsOnIt)
{
    PlaceOne(1, ENERGY_BUSH, {5, 5});
    PlaceOne(2, ENERGY_BUSH, {5, 7});
    ASSERT_TRUE(LoadIsland());
    Shown().Player->SetPosition({5, 5}, true, true);

    EXPECT_EQ(WeightAt({5, 5}), 2);
    EXPECT_EQ(Matrix().TileAt({5, 5})->Parent(), nullptr);
    EXPECT_EQ(WeightAt({5, 6}), 2);
    EXPECT_EQ(WeightAt({5, 7}), 4);
}

TEST_F(MapEnergyMatrixComponentTest, ACheaperWayFoundLaterLowersEverythingReachedThroughTheDearerOne)
{
    // Straight north goes through the bush: those cells are reached first at 2, then for free around it.
    PlaceOne(1, ENERGY_BUSH, {12, 12});
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(WeightAt({12, 12}), 2);
    for (const IsoCell cell : {IsoCell{12, 11}, IsoCell{12, 10}, IsoCell{12, 5}, IsoCell{12, 0}}) {
        EXPECT_EQ(WeightAt(cell), 0) << cell.x << "," << cell.y;
    }
    const std::vector<IsoCell> path = Matrix().GetPath({12, 10});
    EXPECT_EQ(std::count(path.begin(), path.end(), IsoCell{12, 12}), 0);
}

TEST_F(MapEnergyMatrixComponentTest, AMapObjectUpdateMakesTheNextLookRecompute)
{
    ASSERT_TRUE(LoadIsland());
    EXPECT_EQ(WeightAt({12, 15}), 0);
    EXPECT_FALSE(Matrix().IsDirty());

    PlaceOne(1, ENERGY_WALL, {12, 14});
    Frames(3);
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Island()[1]));
    EXPECT_TRUE(Matrix().IsDirty());
    EXPECT_EQ(Matrix().GetPath({12, 15}).size(), 4u);
    EXPECT_FALSE(Matrix().IsDirty());

    const EventController::EventDelegate<MapEvents::UserMapObjectUpdate> listener(
        &Matrix(), &MapEnergyMatrixComponent::OnUserMapObjectUpdated);
    ASSERT_TRUE(EventController::HasListener(listener));
    Shown().DestroyComponent<MapEnergyMatrixComponent>();
    EXPECT_EQ(Shown().GetMapComponent<MapEnergyMatrixComponent>(), nullptr);
    EXPECT_FALSE(EventController::HasListener(listener));
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Island()[1]));
}

} // namespace
