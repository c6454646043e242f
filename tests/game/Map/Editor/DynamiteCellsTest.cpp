// Where a story dynamite may go off (the placement grid's rule) and where a new
// one starts: from the camera's view or the last removed object in it, clamped
// into the map, at a quest object in reach, and from the object that must come
// first, each story object visited once.

#include "game/Map/IdleIslandFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/IAvailableQuest.h"
#include "Map/Components/MapLastRemovedComponent.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Components/IRemoveObjectTask.h"
#include "Map/Editor/DynamiteCells.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/RemoveObjectTask.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// An earlier quest whose next task removes one object.
class EarlierQuest : public IAvailableQuest {
public:
    // Members are built in declaration order, so _quests exists before _quest is made from it;
    // _task is made last, in the body, and destroyed first.
    explicit EarlierQuest(int objectId) : _quest(std::make_shared<LocationQuest>(), _quests)
    {
        auto action = std::make_shared<RemoveObjectTask>();
        action->ObjectId = objectId;
        _task = std::make_unique<UserTaskLocation>(action, _quest);
    }
    bool CanGetReward() const override { return false; }
    void OpenQuestInfo() override {}
    // The caller gets a bare pointer; this quest owns the task, so the pointer lasts no longer
    // than the quest does.
    const UserTaskLocation* getFirstNotCompletedTask() const override { return _task.get(); }

private:
    UserQuestsLocation _quests{nullptr, nullptr};
    UserQuestLocation _quest;
    std::unique_ptr<UserTaskLocation> _task;
};

// A removal task that stands behind the earlier quest.
class TaskBehind : public IRemoveObjectTask {
public:
    explicit TaskBehind(int objectId) : _previous(std::make_shared<EarlierQuest>(objectId)) {}
    bool InQueue() const override { return true; }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override { return _previous; }

private:
    std::shared_ptr<IAvailableQuest> _previous;
};

class DynamiteCellsTest : public test::IdleIslandFixture {
protected:
    static DynamiteCells Cells() { return DynamiteCells(*Game::Map()); }
    // Each call starts with an empty set of used objects, so one search never hides an object from
    // the next.
    static IsoCell From(IsoCell start)
    {
        DynamiteCells::UsedObjects used;
        return Cells().GetDynamitePosition(start, used);
    }
    static IsoViewPort& ViewPort() { return *Game::Map()->ViewPort.Get(); }
};

TEST_F(DynamiteCellsTest, TheSearchStartsInTheCamerasViewAndInsideTheMap)
{
    // Without clouds and roads every walk keeps its start, so the result is where the search began.
    WithoutClouds = true;
    ShowIsland();
    const IsoCell centre = ViewPort().CenterPoint();
    auto& lastRemoved = Game::Map()->AddMapComponent<MapLastRemovedComponent>();
    const IsoCell onScreen{12, 9};
    const IsoCell offScreen{19, 0};
    // These guards give the table its meaning: were the removed cell the centre itself, or the far
    // cell in view, a wrong choice of start could still give the expected cell.
    ASSERT_NE(onScreen, centre);
    ASSERT_TRUE(ViewPort().IsSignOfCamera(onScreen));
    ASSERT_FALSE(ViewPort().IsSignOfCamera(offScreen));

    struct Case {
        const char* Name;
        std::optional<IsoCell> Removed;
        IsoCell Start;
        IsoCell Expected;
    };
    // A start of {0, 0} counts as no start given, which lets the removal or the camera decide. In
    // the last case x = 300 comes down to Width() itself, not one less, and y = -40 comes up to 0.
    const Case cases[] = {
        {"no removal: the camera's centre", std::nullopt, {0, 0}, centre},
        {"a removal on screen: its cell", onScreen, {0, 0}, onScreen},
        {"a removal off screen: the camera's centre", offScreen, {0, 0}, centre},
        {"a given start wins over the removal", onScreen, {14, 14}, {14, 14}},
        {"far outside: clamped into the map", std::nullopt, {300, -40}, {Game::Map()->Width(), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        lastRemoved.LastRemovedObject = nullptr;
        if (c.Removed) {
            lastRemoved.LastRemovedObject = std::make_shared<UserMapObject>(9, nullptr, &Island());
            lastRemoved.LastRemovedObject->SetPosition({c.Removed->x, c.Removed->y});
        }
        EXPECT_EQ(From(c.Start), c.Expected);
    }
    lastRemoved.LastRemovedObject = nullptr;
    // Called without arguments, the search must agree with a {0, 0} start when nothing has been
    // removed.
    EXPECT_EQ(Cells().GetDynamitePosition(), centre);
}

TEST_F(DynamiteCellsTest, TheDynamiteStartsOnTheOpenedCellNearestTheFarEndOfTheCloudedRoad)
{
    ShowIsland();
    // The road runs under the clouds from (3, 12) to (3, 3); the player's side opens from x = 7.
    const IsoCell cell = From({12, 12});
    // The road's far end, (3, 3), is still under clouds. Along its row x = 7 is the first opened
    // column, so the answer is (7, 3), far from the start at (12, 12).
    EXPECT_EQ(cell, (IsoCell{7, 3}));
    EXPECT_TRUE(Cells().IsPointOpened(cell));
}

TEST_F(DynamiteCellsTest, AQuestObjectInReachGivesItsFirstRoadCell)
{
    auto quests = std::make_shared<LocationQuests>(&Island(), engine::json::Value());
    auto quest = std::make_shared<LocationQuest>();
    quest->Id = 1;
    quest->SetName("quest_1");
    auto task = std::make_shared<RemoveObjectTask>();
    task->ObjectId = 2;
    quest->Tasks.push_back(task);
    quests->Add(quest);
    Island().AddMapComponent<UserMapQuestComponent>().Init(quests);
    ShowIsland("[2,901,12,10]");
    MapObject* target = Object(2);
    ASSERT_NE(target, nullptr);
    target->RemoveMapComponent<MapObjectUnderCloudComponent>();
    target->UserMapObject->AddUserMapComponent<UserMapObjectEnergyComponent>().Energy = 1;
    // Checked first, so that a failure in the next line is about the road cell and not about which
    // object was chosen.
    ASSERT_EQ(Cells().GetQuestObject(), target);
    EXPECT_EQ(Cells().GetDynamitePosition(), Game::Map()->GetMapComponent<MapRoadsComponent>()->GetFirstGreenTile(*target));
}

TEST_F(DynamiteCellsTest, AnObjectWhoseEarlierQuestComesFirstSendsTheSearchToThatQuestsObject)
{
    // Without clouds and roads a search ends where it starts, unless an object there sends it on.
    WithoutClouds = true;
    ShowIsland("[1,901,1,18],[2,901,12,12]");
    ASSERT_NE(Object(2), nullptr);
    ASSERT_EQ(From({12, 12}), (IsoCell{12, 12}));
    auto& removeTask = Object(2)->AddMapComponent<MapObjectRemoveTaskComponent>();

    // The chain followed here: object 2 stands at (12, 12), its task is in the queue, the previous
    // quest's first open task names object 1, and that one stands at (1, 18).
    removeTask.Init(std::make_shared<TaskBehind>(1));
    EXPECT_EQ(From({12, 12}), (IsoCell{1, 18})) << "object 2 waits behind the quest that wants object 1";

    // Now the chain leads from object 2 back to object 2. Without the record of used objects the
    // search would go round forever.
    removeTask.Init(std::make_shared<TaskBehind>(2));
    EXPECT_EQ(From({12, 12}), (IsoCell{12, 12})) << "an object that waits on itself is visited once, and the search ends";
}

TEST_F(DynamiteCellsTest, TheDynamiteMayGoOffOnOpenedGroundOutsideLockedZonesAndTeleports)
{
    TeleportCells = {{13, 12}};
    ShowIsland("[1,901,1,18]");
    Game::Map()->AddMapComponent<MapLockZonesComponent>().LockZone({10, 11}, {11, 12}, false, "");
    // All three are opened ground, so when two of them are refused below, the teleport and the
    // locked zone are the cause, not closed ground.
    ASSERT_TRUE(Cells().IsPointOpened({12, 12}));
    ASSERT_TRUE(Cells().IsPointOpened({13, 12}));
    ASSERT_TRUE(Cells().IsPointOpened({11, 12}));

    struct Case {
        const char* Name;
        IsoCell Cell;
        bool Active;
    };
    // (11, 12) is a corner of the zone locked from (10, 11) to (11, 12), so the end corner counts
    // as locked too.
    const Case cases[] = {
        {"opened ground", {12, 12}, true},
        {"outside the map", {25, 25}, false},
        {"teleport ground", {13, 12}, false},
        {"a locked zone", {11, 12}, false},
        {"closed and empty", {1, 10}, false},
        {"closed, inside a story object under a closed cloud", {1, 18}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells().CanBlowAt(c.Cell), c.Active) << c.Name;
    }

    // Opening the cloud takes away one reason for the refusal at (1, 18); the story object on the
    // cell must be enough by itself.
    Object(1)->GetMapComponent<MapObjectUnderCloudComponent>()->IsAvailable.SetValue(true);
    EXPECT_FALSE(Cells().CanBlowAt({1, 18})) << "a cell inside a story object never takes the dynamite";
    // Asked directly, because CanBlowAt gives one answer for all its rules and does not show which
    // of them refused (1, 10).
    EXPECT_FALSE(Cells().CanPlaceByObjects(*Game::Map()->TileMatrix, {1, 10})) << "no object on the cell";
}

} // namespace
