// The island's obstacle search: the walks it is built of, and the obstacle it
// picks at the end of the clouded road, with the player's energy, lock keys,
// queued removal tasks and a missing or unplaced player deciding what may be picked, and
// a quest target on screen taken as it is.

#include "game/Map/IdleIslandFixture.h"
#include "game/User/Quests/HeldTask.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/IRemoveObjectTask.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RoadObstacleSearch.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RoadObstacleSearchTest : public test::IdleIslandFixture {
protected:
    static MapObjectStory* Search() { return RoadObstacleSearch(*Game::Map()).GetRoadMapObjectToRemove(); }
    static int IdOf(const MapObject* object) { return object != nullptr ? object->Id() : 0; }

    // One quest whose tasks are about the objects, in order, and stay open; 0 names no object.
    static void GiveQuest(std::initializer_list<int> objectIds)
    {
        auto quests = std::make_shared<LocationQuests>(&Island(), engine::json::Value());
        auto quest = std::make_shared<LocationQuest>();
        quest->Id = 1;
        quest->SetName("quest_1");
        for (const int id : objectIds) {
            quest->Tasks.push_back(std::make_shared<test::HeldTask>(0, id));
        }
        quests->Add(quest);
        Island().AddMapComponent<UserMapQuestComponent>().Init(quests);
    }
    static UserQuestLocation& Quest() { return *(*Island().GetUserMapComponent<UserMapQuestComponent>()->UserQuests)[1]; }
};

TEST_F(RoadObstacleSearchTest, TheWalksStopAtTheirFirstCellOrKeepTheirStart)
{
    ShowIsland();
    const RoadObstacleSearch search(*Game::Map());
    const auto* roads = Game::Map()->GetMapComponent<MapRoadsComponent>();
    ASSERT_NE(roads, nullptr);
    const auto isRoad = [roads](IsoCell cell) { return roads->IsRoad(cell); };

    EXPECT_EQ(search.GetFirstPoint({8, 8}, {}, isRoad), (IsoCell{3, 8})) << "the nearest road cell";
    EXPECT_EQ(search.GetFirstPoint({8, 8}, {}, [](IsoCell) { return false; }), (IsoCell{8, 8}))
        << "nothing accepted: the walk ends at the map's edge and keeps its start";
    EXPECT_EQ(search.GetFirstPoint({8, 8}, [](IsoCell cell) { return cell.x < 8; }, isRoad), (IsoCell{8, 8}))
        << "the road lies behind rejected cells";
    EXPECT_EQ(search.GetLastPoint({3, 5}, [&isRoad](IsoCell cell) { return !isRoad(cell); }, 3), (IsoCell{3, 8}))
        << "three waves along the road";
    EXPECT_EQ(search.GetLastPoint({9, 9}, [&isRoad](IsoCell cell) { return !isRoad(cell); }, 20), (IsoCell{9, 9}));
}

// A removal task that waits behind earlier quests.
class QueuedRemovalTask : public IRemoveObjectTask {
public:
    bool InQueue() const override { return true; }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override { return nullptr; }
};

// What keeps the hedge by the road's end from being picked.
enum class HedgeHold { None, LockKey, QueuedRemoval };

struct ObstacleCase {
    const char* Name;
    int Energy;
    HedgeHold Hold;
    int Expected;
};

class RoadObstacleSearchCaseTest : public RoadObstacleSearchTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(RoadObstacleSearchCaseTest, PicksTheObstacleNearestTheFarEndOfTheCloudedRoad)
{
    const ObstacleCase& c = GetParam();
    Energy->Left = c.Energy;
    // A tuft by the player and one under the clouds by the road's far end.
    ShowIsland("[1,901,12,10],[3,901,2,3]");
    ASSERT_FALSE(Game::Map()->GetMapComponent<MapCloudsComponent>()->IsPointOpened({3, 3})) << "the road is clouded";
    if (c.Hold == HedgeHold::LockKey) {
        Object(103)->AddMapComponent<MapObjectLockKeysComponent>().AddKey("pers");
    } else if (c.Hold == HedgeHold::QueuedRemoval) {
        Object(103)->AddMapComponent<MapObjectRemoveTaskComponent>().Init(std::make_shared<QueuedRemovalTask>());
    }
    EXPECT_EQ(IdOf(Search()), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoadObstacleSearchCaseTest,
    ::testing::Values(ObstacleCase{"TheHedgeByTheRoadEnd", 100, HedgeHold::None, 103},
        ObstacleCase{"TooLittleEnergyForTheHedge", 1, HedgeHold::None, 1},
        ObstacleCase{"NoEnergyAtAll", 0, HedgeHold::None, 0},
        ObstacleCase{"ALockKeyKeepsTheHedgeOut", 100, HedgeHold::LockKey, 102},
        ObstacleCase{"AQueuedRemovalTaskKeepsTheHedgeOut", 100, HedgeHold::QueuedRemoval, 102}),
    [](const ::testing::TestParamInfo<ObstacleCase>& info) { return std::string(info.param.Name); });

TEST_F(RoadObstacleSearchTest, TheQuestTargetIsTheFirstOpenTaskObjectStillUnderTheClouds)
{
    // 1 and 3 stand under the clouds, 2 in the open.
    GiveQuest({1, 0, 2, 3});
    ShowIsland("[1,901,1,17],[2,901,12,10],[3,901,2,15]");
    const RoadObstacleSearch search(*Game::Map());
    EXPECT_EQ(IdOf(search.GetQuestTarget()), 1);

    Quest().AllTasks[0]->SetRemovedFromServer();
    EXPECT_EQ(IdOf(search.GetQuestTarget()), 3) << "no object, and out of the clouds, are passed over";

    Quest().AllTasks[3]->SetRemovedFromServer();
    EXPECT_EQ(search.GetQuestTarget(), nullptr);
}

TEST_F(RoadObstacleSearchTest, APlayerWithoutACellSearchesFromTheCameraCentre)
{
    ShowIsland("[1,901,12,10],[3,901,2,3]");
    const int fromPlayer = IdOf(Search());
    Game::Map()->Player->SetPosition({0, 0});
    EXPECT_EQ(IdOf(Search()), fromPlayer);
}

TEST_F(RoadObstacleSearchTest, AQuestTargetOnScreenAndOutOfTheCloudsIsTakenWithoutWalkingTheRoads)
{
    // Without energy no obstacle on the roads could be cleared.
    Energy->Left = 0;
    GiveQuest({2});
    ShowIsland("[2,901,12,10]");
    MapObject* target = Object(2);
    ASSERT_NE(target, nullptr);
    target->RemoveMapComponent<MapObjectUnderCloudComponent>();
    target->UserMapObject->AddUserMapComponent<UserMapObjectEnergyComponent>().Energy = 1;
    EXPECT_EQ(IdOf(Search()), 2);
}

TEST_F(RoadObstacleSearchTest, WithoutAPlayerThereIsNoObstacle)
{
    ShowIsland();
    ASSERT_NE(Search(), nullptr);
    Game::Map()->Player = nullptr;
    EXPECT_EQ(Search(), nullptr);
}

} // namespace
