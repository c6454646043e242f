// The island's obstacle search: the walks it is built of, and the obstacle it
// picks at the end of the clouded road, with the player's energy, lock keys
// and a missing player deciding what may be picked.

#include "game/Map/IdleIslandFixture.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RoadObstacleSearch.h"

#include <gtest/gtest.h>

namespace {

class RoadObstacleSearchTest : public test::IdleIslandFixture {
protected:
    static MapObjectStory* Search() { return RoadObstacleSearch(*Game::Map()).GetRoadMapObjectToRemove(); }
    static int IdOf(const MapObject* object) { return object != nullptr ? object->Id() : 0; }
};

TEST_F(RoadObstacleSearchTest, TheWalksStopAtTheirFirstCellOrKeepTheirStart)
{
    ShowIsland();
    const RoadObstacleSearch search(*Game::Map());
    const auto* roads = Game::Map()->GetMapComponent<MapRoadsComponent>();
    ASSERT_NE(roads, nullptr);
    const auto isRoad = [roads](IsoCell cell) { return roads->IsRoad(cell); };

    EXPECT_EQ(search.FirstPoint({8, 8}, {}, isRoad), (IsoCell{3, 8})) << "the nearest road cell";
    EXPECT_EQ(search.FirstPoint({8, 8}, {}, [](IsoCell) { return false; }), (IsoCell{8, 8}))
        << "nothing accepted: the walk ends at the map's edge and keeps its start";
    EXPECT_EQ(search.FirstPoint({8, 8}, [](IsoCell cell) { return cell.x < 8; }, isRoad), (IsoCell{8, 8}))
        << "the road lies behind rejected cells";
    EXPECT_EQ(search.LastPoint({3, 5}, [&isRoad](IsoCell cell) { return !isRoad(cell); }, 3), (IsoCell{3, 8}))
        << "three waves along the road";
    EXPECT_EQ(search.LastPoint({9, 9}, [&isRoad](IsoCell cell) { return !isRoad(cell); }, 20), (IsoCell{9, 9}));
}

struct ObstacleCase {
    const char* Name;
    int Energy;
    bool LockNearest;
    int Expected;
};

class RoadObstacleSearchCaseTest : public RoadObstacleSearchTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(RoadObstacleSearchCaseTest, PicksTheObstacleNearestTheFarEndOfTheCloudedRoad)
{
    const ObstacleCase& c = GetParam();
    Energy->Left = c.Energy;
    // A tuft by the player and one just past the hedge's road end; a tuft under the clouds.
    ShowIsland("[1,901,12,10],[2,901,7,3],[3,901,2,3]");
    ASSERT_FALSE(Game::Map()->GetMapComponent<MapCloudsComponent>()->IsPointOpened({3, 3})) << "the road is clouded";
    if (c.LockNearest) {
        Object(103)->AddMapComponent<MapObjectLockKeysComponent>().AddKey("pers");
    }
    EXPECT_EQ(IdOf(Search()), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoadObstacleSearchCaseTest,
    ::testing::Values(ObstacleCase{"TheHedgeByTheRoadEnd", 100, false, 103},
        ObstacleCase{"TooLittleEnergyForTheHedge", 1, false, 2}, ObstacleCase{"NoEnergyAtAll", 0, false, 0},
        ObstacleCase{"ALockKeyKeepsTheHedgeOut", 100, true, 102}),
    [](const ::testing::TestParamInfo<ObstacleCase>& info) { return std::string(info.param.Name); });

TEST_F(RoadObstacleSearchTest, WithoutAPlayerThereIsNoObstacle)
{
    ShowIsland();
    ASSERT_NE(Search(), nullptr);
    Game::Map()->Player = nullptr;
    EXPECT_EQ(Search(), nullptr);
}

} // namespace
