// The attention bubble over map objects, as a component with the caller's
// check and built into a building kind: it shows when the work is done and
// clears once collected, is spawned once, is asked for again after a failed
// spawn, is dropped when its building goes while it spawns, and taps its object.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObjects/MapObjectAlarmBase.h"
#include "Static/Contracts/Contract.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include <gtest/gtest.h>

namespace {

// A building kind whose alarm shows while `Needed` holds.
class NeedyBuilding : public MapObjectAlarmBase {
public:
    void CheckAlarm() override { StopStartAnim(Needed); }
    bool Needed = false;
};

class MapObjectAlarmTest : public test::ProductionSceneFixture {
protected:
    static UserMapObjectProduction& Bakery() { return dynamic_cast<UserMapObjectProduction&>(*Farm()[BAKERY_ID]); }

    // The bakery's alarm, shown while it holds a finished contract.
    static MapObjectAlarmBaseComponent& BakeryAlarm()
    {
        auto& alarm = Shown(BAKERY_ID).AddMapComponent<MapObjectAlarmBaseComponent>();
        alarm.Init(std::nullopt, [] { return Bakery().HasCompletedContract(); });
        return alarm;
    }
    static bool Showing(const MapObjectPanels::Panel& bubble) { return bubble.IsAlive() && bubble->ActiveSelf(); }
    static void Tap(const MapObjectPanels::Panel& bubble)
    {
        bubble->GetComponentInChildren<BasicButton>(true)->onClick().OnNext(engine::Unit{});
    }
};

TEST_F(MapObjectAlarmTest, ABuildingShowsItsAlarmWhenItsWorkIsDoneAndClearsItOnceCollected)
{
    auto bread = std::make_shared<Contract>();
    bread->Id = 7;
    bread->Time = 60;
    ASSERT_TRUE(Bakery().RunContract(bread, nullptr));
    auto& alarm = BakeryAlarm();
    Frames(3);
    ASSERT_TRUE(alarm.alarmIcon.IsAlive());
    EXPECT_FALSE(Showing(alarm.alarmIcon)) << "still baking";

    Later(59);
    EXPECT_FALSE(Showing(alarm.alarmIcon));
    Later(2);
    EXPECT_TRUE(Showing(alarm.alarmIcon)) << "the bread is ready";

    ASSERT_TRUE(Bakery().CollectContract(nullptr));
    Later(1);
    EXPECT_TRUE(alarm.alarmIcon.IsAlive()) << "hidden, not destroyed";
    EXPECT_FALSE(Showing(alarm.alarmIcon));
    EXPECT_EQ(Panels->Spawns, 1) << "spawned once, then only shown and hidden";
}

TEST_F(MapObjectAlarmTest, ABubbleThatFailedToSpawnIsAskedForAgainOnTheNextTick)
{
    Panels->FailSpawns = true;
    auto& alarm = Shown(BAKERY_ID).AddMapComponent<MapObjectAlarmBaseComponent>();
    alarm.Init(std::nullopt, [] { return true; });
    Frames(3);
    EXPECT_FALSE(alarm.alarmIcon.IsAlive());
    EXPECT_FALSE(alarm.alarmPromise.has_value()) << "a failed spawn blocks nothing";

    Panels->FailSpawns = false;
    Later(1);
    EXPECT_TRUE(Showing(alarm.alarmIcon));
    EXPECT_EQ(Panels->Spawns, 2);
}

TEST_F(MapObjectAlarmTest, ATapOnTheBubbleOfAFinishedObjectTapsTheObject)
{
    auto& alarm = Shown(FIELD_ID).AddMapComponent<MapObjectAlarmBaseComponent>();
    alarm.Init(engine::Vector2{0, 1}, [] { return true; });
    Frames(3);
    ASSERT_TRUE(alarm.alarmIcon.IsAlive());

    Tap(alarm.alarmIcon);
    EXPECT_EQ(*Panels->Panels, (std::vector<test::RecordingMapObjectPanels::Opened>{{FIELD_ID, "Planting", 0}}));
}

TEST_F(MapObjectAlarmTest, ABuildingKindSpawnsOneIconAndShowsItByItsCheck)
{
    auto& building = Game::Map()->CreateIsoObject<NeedyBuilding>({1, 1});
    building.SpawnAlarm();
    Frames(3);
    EXPECT_EQ(Panels->Spawns, 1) << "a second spawn while one exists does nothing";
    ASSERT_TRUE(building.alarmIcon.IsAlive());
    EXPECT_FALSE(Showing(building.alarmIcon));

    building.Needed = true;
    Later(1);
    EXPECT_TRUE(Showing(building.alarmIcon));
    building.StopStartAnim(true);
    EXPECT_TRUE(Showing(building.alarmIcon));
}

TEST_F(MapObjectAlarmTest, ABuildingThatGoesWhileItsIconSpawnsDestroysTheIconThatArrives)
{
    Panels->HoldSpawns = true;
    auto& building = Game::Map()->CreateIsoObject<NeedyBuilding>({1, 1});
    building.SpawnAlarm();
    ASSERT_EQ(Panels->Held.size(), 1U) << "one spawn however often it is asked";
    engine::Object::Destroy(&building.GetGameObject());
    Frame();

    engine::Handle<engine::GameObject> icon(&engine::GameObject::Create("InfoBubble"));
    Panels->Held.front().Resolve(icon);
    Frame();
    EXPECT_FALSE(icon.IsAlive());
}

} // namespace
