// An estate bubble: its current level announced once per change, whether it
// can be bought, is locked or needs an alarm on the two estate kinds and on a
// friend's estate, its first-buy and active wait-level tasks, and its camera
// point read, zoomed to and written back.

#include "game/User/Estate/EstateFixture.h"

#include "IsoEngine/IsoGrid.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Areas/Areas.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Places a bubble with levels 1 to 3 on an estate map and replaces the map's level store with a
// fake, whose tables the tests edit directly. The bubble works out its answers from that fake, the
// map's locked regions, the viewed skins and the map's quests, so a test changes one of these and
// asks again. MakeBubble builds the usual starting point: region 2, current level 1, levels 2 and
// 3 to choose.
class UserMapEstateBubbleComponentTest : public test::EstateFixture {
protected:
    static constexpr int BUBBLE = 5;
    static constexpr int BUBBLE_ENTITY = 1;

    static std::shared_ptr<EntityEstate> BubbleEntity()
    {
        return EstateEntity(BUBBLE_ENTITY, "bubble", {{1, -1}, {2, -1}, {3, -1}});
    }
    static UserMapEstateBubbleComponent& BubbleOf(UserMap& map)
    {
        return *map[BUBBLE]->GetUserMapComponent<UserMapEstateBubbleComponent>();
    }
    // A bubble in region 2 of that estate, whose last opened region is `lastOpened`.
    UserMapEstateBubbleComponent& MakeBubble(UserMap& map, int lastOpened = 2)
    {
        // The same entity is placed and asked for the available levels, so the level pointers in
        // the fake are those of the bubble's own entity.
        auto entity = BubbleEntity();
        Place(map, BUBBLE, entity);
        BubbleOf(map).SetRegion(2);
        // The region after the last opened one is locked. With lastOpened 2 that is region 3 and
        // the bubble's region 2 is open; with lastOpened 1 it is region 2 itself.
        map.AddMapComponent<UserMapLevelComponent>().LockedRegions = std::set<int>{lastOpened + 1};
        auto& levels = Substitute<test::FakeEstateLevels, IUserMapLevelsComponent>(map);
        levels.Level[BUBBLE] = 1;
        levels.Available[BUBBLE_ENTITY] = {entity->GetEstateLevel(2), entity->GetEstateLevel(3)};
        return BubbleOf(map);
    }
    static test::FakeEstateLevels& Levels(UserMap& map) { return *map.GetUserMapComponent<test::FakeEstateLevels>(); }

    static std::shared_ptr<WaitLevelTask> WaitTask(int id, int objectId, int fromLevel)
    {
        auto task = std::make_shared<WaitLevelTask>();
        task->SetId(id);
        task->ObjectId = objectId;
        // Parameter 0 holds the first level the task waits for, as text, and the first-buy choice
        // compares this number.
        task->SetParam(0, std::to_string(fromLevel));
        return task;
    }
    // One quest per task list, given to the map's quest component.
    static void GiveQuests(UserMap& map, const std::vector<std::vector<std::shared_ptr<AbstractAction>>>& quests)
    {
        // The list starts from an empty JSON value and is filled by hand. Ids count up from 1 in
        // the order given, so quest n of the argument is AllQuests[n - 1].
        auto all = std::make_shared<LocationQuests>(&map, engine::json::Value());
        int id = 1;
        for (const auto& tasks : quests) {
            auto quest = std::make_shared<LocationQuest>();
            quest->Id = id++;
            quest->Tasks = tasks;
            all->Add(quest);
        }
        // The map must already have a quest component, because the result is used without a null
        // check.
        map.GetUserMapComponent<UserMapQuestComponent>()->Init(all);
    }
};

TEST_F(UserMapEstateBubbleComponentTest, TheFirstReadAfterTheStoredLevelChangedAnnouncesTheNewLevel)
{
    UserMapEstateBubbleComponent& bubble = MakeBubble(Estate());
    int announced = 0;
    auto& events = *Estate().GetUserMapComponent<UserMapEstateEventsComponent>();
    engine::Disposable listening = events.estateLevelUpdateStart.Subscribe(
        [&](UserMapEstateBubbleComponent& changed) { announced += &changed == &bubble ? 1 : 100; });

    EXPECT_EQ(bubble.GetEstateLevel()->Id, 1);
    EXPECT_EQ(bubble.GetEstateLevel()->Id, 1);
    EXPECT_EQ(announced, 1) << "the cached level is not announced again";

    // Writing to the fake raises nothing by itself. The bubble notices the change when it is next
    // read, and announces it then.
    Levels(Estate()).Level[BUBBLE] = 3;
    EXPECT_EQ(bubble.GetEstateLevel()->Id, 3);
    EXPECT_EQ(announced, 2);

    // The entity stops at level 3, so 99 finds no level, and the event, which needs a level to
    // announce, stays silent on both reads.
    Levels(Estate()).Level[BUBBLE] = 99;
    EXPECT_EQ(bubble.GetEstateLevel(), nullptr) << "a level the entity lacks";
    EXPECT_EQ(bubble.GetEstateLevel(), nullptr);
    EXPECT_EQ(announced, 2) << "nothing to announce";
}

TEST_F(UserMapEstateBubbleComponentTest, AvailabilityAndLockOnBothEstateKinds)
{
    struct Case {
        const char* Name;
        int Area;
        int LastOpened;
        bool HasLevels;
        bool Bought;
        bool Building;
        bool Available;
        bool Locked;
    };
    // The kinds differ in what a purchase means. With region 2 open and levels to choose, the
    // first estate is available with nothing bought, while the second is locked and unavailable
    // until something is. A closed region makes both unavailable, but locks neither.
    const std::vector<Case> cases = {
        {"estate: levels to choose in an opened region", ESTATE_AREA, 2, true, false, false, true, false},
        {"estate: region not opened yet", ESTATE_AREA, 1, true, false, false, false, false},
        {"estate: building", ESTATE_AREA, 2, true, false, true, false, false},
        {"estate: nothing to choose", ESTATE_AREA, 2, false, true, false, false, false},
        {"second estate: bought and levels to choose", ESTATE2_AREA, 3, true, true, false, true, false},
        {"second estate: nothing bought yet is locked", ESTATE2_AREA, 2, true, false, false, false, true},
        {"second estate: a closed region is not locked", ESTATE2_AREA, 1, true, false, false, false, false},
        {"second estate: building does not matter", ESTATE2_AREA, 2, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        UserMap& map = Estate(c.Area);
        UserMapEstateBubbleComponent& bubble = MakeBubble(map, c.LastOpened);
        if (!c.HasLevels) {
            Levels(map).Available.clear();
        }
        // Bought is overwritten and TimeLeft cleared in each pass, so no case inherits a purchase
        // or a build from the one before.
        Levels(map).Bought[BUBBLE] = c.Bought ? std::vector<int>{1} : std::vector<int>{};
        Levels(map).TimeLeft.clear();
        if (c.Building) {
            // The time left is 0 on purpose: an entry with no time remaining still counts as
            // building.
            Levels(map).TimeLeft[BUBBLE] = 0;
        }
        EXPECT_EQ(bubble.IsAvailable(), c.Available) << c.Name;
        EXPECT_EQ(bubble.IsLocked(), c.Locked) << c.Name;
        // The bubble sits in region 2, so the region is open exactly when the last opened one is 2
        // or more.
        EXPECT_EQ(bubble.IsRegionOpened(), c.LastOpened >= 2) << c.Name;
    }
}

TEST_F(UserMapEstateBubbleComponentTest, TheAlarmAsksForUnviewedLevelsOnlyOnThePlayersFirstEstate)
{
    UserMapEstateBubbleComponent& bubble = MakeBubble(Estate());
    auto& viewed = Substitute<test::FakeViewedSkins, IUserMapViewedSkins>(Estate());
    // Levels 2 and 3 are on offer and only 2 has been seen, so 3 raises the alarm. Once both are
    // in the list it stops, whatever their order.
    viewed.Viewed[BUBBLE] = {2};
    EXPECT_TRUE(bubble.IsNeedAlarm()) << "level 3 is not viewed";
    viewed.Viewed[BUBBLE] = {3, 2};
    EXPECT_FALSE(bubble.IsNeedAlarm());
    // Both levels are still viewed here, so the running build alone brings the alarm back.
    Levels(Estate()).TimeLeft[BUBBLE] = 10;
    EXPECT_TRUE(bubble.IsNeedAlarm()) << "not available";
    Levels(Estate()).TimeLeft.clear();
    GiveQuests(Estate(), {{WaitTask(1, BUBBLE, 2)}});
    EXPECT_TRUE(bubble.IsNeedAlarm()) << "a quest waits for its level";

    UserMapEstateBubbleComponent& second = MakeBubble(Estate(ESTATE2_AREA));
    EXPECT_FALSE(second.IsNeedAlarm()) << "second estate";

    // The area is that of the player's first estate, so the owner is the one thing that can
    // silence the alarm here.
    auto friends = UserMap::Of("friend", Game::Static->Areas->Get(ESTATE_AREA));
    EXPECT_FALSE(MakeBubble(*friends).IsNeedAlarm()) << "a friend's estate";
}

TEST_F(UserMapEstateBubbleComponentTest, TheLowestFirstLevelWinsTheFirstBuyTaskInEitherOrder)
{
    UserMapEstateBubbleComponent& bubble = MakeBubble(Estate());
    auto three = WaitTask(1, BUBBLE, 3);
    auto two = WaitTask(2, BUBBLE, 2);
    bubble.SetFirstBuyTask(three);
    bubble.SetFirstBuyTask(two);
    EXPECT_EQ(bubble.FirstBuyTask(), two);
    bubble.SetFirstBuyTask(three);
    EXPECT_EQ(bubble.FirstBuyTask(), two) << "a higher first level keeps the stored one";
    // A new task takes the place when its first level is not higher than the stored one: against a
    // stored 2, an offered 3 is refused and an offered 2 is taken.
    auto tie = WaitTask(3, BUBBLE, 2);
    bubble.SetFirstBuyTask(tie);
    EXPECT_EQ(bubble.FirstBuyTask(), tie) << "a tie replaces";
    bubble.SetFirstBuyTask(nullptr);
    EXPECT_EQ(bubble.FirstBuyTask(), tie) << "none changes nothing";
}

TEST_F(UserMapEstateBubbleComponentTest, TasksComeFromTheOpenWaitLevelTasksOfThisBubble)
{
    auto other = WaitTask(1, 77, 1);
    auto first = WaitTask(2, BUBBLE, 2);
    auto later = WaitTask(3, BUBBLE, 1);
    // The quests are given before the bubble is made, because it looks for its first-buy task at
    // that moment. The task in the second quest starts at level 1, lower than 2, so getting the
    // level 2 task shows that only the first open match is offered.
    GiveQuests(Estate(), {{other, first}, {later}});
    UserMapEstateBubbleComponent& bubble = MakeBubble(Estate());
    EXPECT_EQ(bubble.FirstBuyTask(), first) << "the first open one is offered when the bubble is made";
    EXPECT_EQ(bubble.GetActiveTask(), first);

    auto* quests = Estate().GetUserMapComponent<UserMapQuestComponent>()->UserQuests.get();
    // Task 0 of this quest belongs to object 77. With task 1 gone the search has to pass over it
    // and go on to the second quest.
    quests->AllQuests[0]->AllTasks[1]->SetRemovedFromServer();
    EXPECT_EQ(bubble.GetActiveTask(), later);
    quests->AllQuests[1]->SetRemovedFromServer();
    EXPECT_EQ(bubble.GetActiveTask(), nullptr) << "an ended quest is not shown";
}

TEST_F(UserMapEstateBubbleComponentTest, TheCameraPointIsReadZoomedToAndWrittenBackRounded)
{
    UserMapEstateBubbleComponent& bubble = MakeBubble(Estate());
    // The bubble has no camera point yet, so its own cell is used and must follow the position set
    // here.
    Estate()[BUBBLE]->SetPosition({4, 2});
    const IsoGrid grid;
    EXPECT_EQ(bubble.GetCameraPosition(), grid.CellToWorld(IsoCell{4, 2})) << "(0, 0): the bubble's own cell";

    // The camera point is in cells and may be fractional. It is turned into world coordinates by
    // the grid when read.
    Estate()[BUBBLE]->Update(engine::json::FromText<ServerUserMapObject>(
        R"({"cam_x": 3.14159, "cam_y": 6, "reg": 0})").value());
    EXPECT_EQ(bubble.GetCameraPosition(), grid.CellToWorld(engine::Vector2{3.14159f, 6.0f}));
    EXPECT_EQ(bubble.Region, 2) << "region 0 leaves it";
    EXPECT_EQ(bubble.CameraZoom, 0.0f);

    ServerUserMapObject written;
    bubble.ToObject(written);
    // Written with two decimals, 3.14159 becomes 3.14, while the value in memory keeps its full
    // precision, as the read above shows.
    EXPECT_EQ(written.CameraPositionX, 3.14f);
    EXPECT_EQ(written.CameraPositionY, 6.0f);
    EXPECT_FALSE(written.CameraPositionZ.has_value()) << "a zoom of 0 is not written";
    EXPECT_EQ(written.Region, 2);

    // SetCamera takes world coordinates and turns them back into cells. The 0.01 added to y is
    // lost in the rounding, so exactly cell (7, 1) is read back.
    bubble.SetCamera(grid.CellToWorld(IsoCell{7, 1}).x, grid.CellToWorld(IsoCell{7, 1}).y + 0.01f, 1.5f);
    EXPECT_EQ(bubble.GetCameraPosition(), grid.CellToWorld(engine::Vector2{7.0f, 1.0f}));
    EXPECT_EQ(bubble.CameraZoom, 1.5f);
}

TEST_F(UserMapEstateBubbleComponentTest, BuildAndPriceComeFromTheMapsLevels)
{
    // Removed before the bubble is placed, to read the answers given without any levels component:
    // not building, -1 for the time, and no price.
    Estate().DestroyComponent<IUserMapLevelsComponent>();
    Place(Estate(), BUBBLE, BubbleEntity());
    EXPECT_FALSE(BubbleOf(Estate()).IsBuilding());
    EXPECT_EQ(BubbleOf(Estate()).GetBuildTimeLeft(), -1);
    EXPECT_FALSE(BubbleOf(Estate()).GetSpeedUpMoney().has_value()) << "no levels component";

    // MakeBubble puts a new bubble on the same id and brings in the fake, so the reference is
    // taken here and not before.
    UserMapEstateBubbleComponent& bubble = MakeBubble(Estate());
    Levels(Estate()).TimeLeft[BUBBLE] = 40;
    Levels(Estate()).Price = ItemCount{2, 7};
    EXPECT_TRUE(bubble.IsBuilding());
    EXPECT_EQ(bubble.GetBuildTimeLeft(), 40);
    EXPECT_EQ(bubble.GetSpeedUpMoney(), (ItemCount{2, 7}));
}

} // namespace
