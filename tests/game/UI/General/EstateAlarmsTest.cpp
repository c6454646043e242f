// The estate button's marks over the current map: an opened region not viewed
// yet, and a bubble that can be bought now; both follow the estate's events
// while enabled and forget them when disabled.

#include "game/Map/InstantMapLoader.h"
#include "game/User/Map/MapFixture.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Areas.h"
#include "UI/General/EstateRegionAlarm.h"
#include "UI/General/EstateSkinAlarm.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapEstateRegionsComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/Map/UserMapStory.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Builds a small estate, shows it through a map loader installed for the test, hangs an alarm
// component on a button node and reads whether its mark is active. The region mark compares the
// last opened region, derived from the locked ones, with the set of viewed regions; the skin mark
// depends on the first bubble that the map's controller holds as buyable. The region tests change
// the data first and then raise the estate's event, call Check() or enable the alarm again, since
// the data alone moves no mark.
class EstateAlarmsTest : public test::MapFixture {
protected:
    static constexpr int ESTATE_AREA = 2000;

    EstateAlarmsTest() { Game::MapLoader = std::make_shared<test::InstantMapLoader>(); }
    // The loader is a global of the game, so it is taken down again before the next test.
    ~EstateAlarmsTest() override { Game::MapLoader.reset(); }

    // A region point of that number, as object 900 + region.
    static void AddRegionPoint(UserMap& map, int region)
    {
        auto point = std::make_shared<UserMapObjectEstate>(900 + region, nullptr, &map);
        point->AddUserMapComponent<UserMapEstateRegionComponent>().SetRegion(region);
        map.SetMapObject(point->Id, point);
    }
    // An estate of regions 1 to 4 whose last opened region is 3, regions 1 and 2 viewed.
    std::unique_ptr<UserMapEstate> MakeEstate()
    {
        auto estate = std::make_unique<UserMapEstate>("me", Game::Static->Areas->Get(ESTATE_AREA));
        estate->AddMapComponent<UserMapEstateRegionsComponent>();
        for (int region = 1; region <= 4; ++region) {
            AddRegionPoint(*estate, region);
        }
        auto& level = estate->AddMapComponent<UserMapLevelComponent>();
        // The last opened region is one below the lowest locked one, so locking 4 gives 3, which
        // is then opened but not viewed.
        level.LockedRegions = std::set<int>{4};
        auto& viewed = estate->AddMapComponent<UserMapViewedComponent>();
        viewed.AddViewedRegion(1);
        viewed.AddViewedRegion(2);
        estate->AddMapComponent<UserMapEstateEventsComponent>();
        return estate;
    }
    // Loading may take several frames and is given at most 50. A failed ASSERT here leaves this
    // helper only; the test that called it goes on.
    void Show(UserMap& map, MapKind kind)
    {
        engine::Promise<void> loading = Game::MapLoader->Load(kind, map);
        for (int frame = 0; frame < 50 && loading.IsPending(); ++frame) {
            Frame();
        }
        ASSERT_NE(Game::Map(), nullptr) << "the map is shown";
    }
    // The mark is set before the component is first enabled, as in a layout.
    template <class T>
    T& MakeAlarm()
    {
        auto& node = engine::GameObject::Create("btnEstateLocations");
        // Kept inactive while the component is added and given its mark; on an active node it
        // would be enabled while Alarm is not yet set.
        node.SetActive(false);
        auto& alarm = node.AddComponent<T>();
        alarm.Alarm = &engine::GameObject::Create("Alarm", &node);
        // Starts hidden, so a mark that shows when this function returns was switched on by the
        // alarm itself.
        alarm.Alarm->SetActive(false);
        node.SetActive(true);
        Frame();
        return alarm;
    }
    // Reads the mark's own flag and not whether its parents are active, so the answer still holds
    // while the alarm's node is switched off.
    static bool Shows(const EstateAlarmBase& alarm) { return alarm.Alarm->ActiveSelf(); }
    static UserMapEstateEventsComponent& Events(UserMap& map)
    {
        return *map.GetUserMapComponent<UserMapEstateEventsComponent>();
    }
};

TEST_F(EstateAlarmsTest, TheRegionMarkShowsAnOpenedRegionNotViewedAndIgnoresLockedOrUnknownOnes)
{
    auto estate = MakeEstate();
    Show(*estate, MapKind::DefMap);
    auto& alarm = MakeAlarm<EstateRegionAlarm>();
    alarm.Check();
    EXPECT_TRUE(Shows(alarm)) << "region 3 is opened and not viewed";

    // Region 4 is not viewed either, but still locked; a new region event re-checks.
    estate->GetUserMapComponent<UserMapViewedComponent>()->AddViewedRegion(3);
    Events(*estate).estateNewRegion(3);
    EXPECT_FALSE(Shows(alarm));

    // A region point placed after the list was gathered never counts.
    estate->GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{10};
    AddRegionPoint(*estate, 9);
    // With 10 locked the last opened region is 9. Region 4 is marked viewed so that it cannot
    // raise the mark in place of 9.
    estate->GetUserMapComponent<UserMapViewedComponent>()->AddViewedRegion(4);
    Events(*estate).estateNewRegion(9);
    EXPECT_FALSE(Shows(alarm)) << "region 9 is not in the list";

    estate->GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{2};
    EXPECT_EQ(estate->GetUserMapComponent<UserMapLevelComponent>()->GetLastOpenedRegion(), 1);
    // The lowest locked region is 0, and one below it would be -1; the result is held at 0.
    estate->GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{0, 1};
    EXPECT_EQ(estate->GetUserMapComponent<UserMapLevelComponent>()->GetLastOpenedRegion(), 0) << "never below 0";
}

TEST_F(EstateAlarmsTest, TheRegionMarkHidesOnAFarmAndKeepsItsStateOnAnEstateMissingAComponent)
{
    auto& alarm = MakeAlarm<EstateRegionAlarm>();
    // Shown by hand first, so that the hiding seen below is the work of Check().
    alarm.Alarm->SetActive(true);
    alarm.Check();
    EXPECT_FALSE(Shows(alarm)) << "no map at all";

    Show(Farm(), MapKind::MapHome);
    alarm.Alarm->SetActive(true);
    alarm.Check();
    EXPECT_FALSE(Shows(alarm)) << "on the farm";

    // An estate area whose model is a plain story map, or lacks its viewed regions.
    auto storyMap = std::make_unique<UserMapStory>("me", Game::Static->Areas->Get(ESTATE_AREA));
    storyMap->AddMapComponent<UserMapEstateRegionsComponent>();
    AddRegionPoint(*storyMap, 1);
    storyMap->AddMapComponent<UserMapViewedComponent>();
    storyMap->AddMapComponent<UserMapLevelComponent>().LockedRegions = std::set<int>{2};
    Show(*storyMap, MapKind::DefMap);
    alarm.Alarm->SetActive(true);
    alarm.Check();
    EXPECT_TRUE(Shows(alarm)) << "not an estate model: unchanged";
    auto estate = MakeEstate();
    estate->DestroyComponent<UserMapViewedComponent>();
    Show(*estate, MapKind::DefMap);
    // Region 3 is opened in this estate, so the mark starts hidden to catch a check that would
    // show it without knowing the viewed regions.
    alarm.Alarm->SetActive(false);
    alarm.Check();
    EXPECT_FALSE(Shows(alarm)) << "no viewed regions: unchanged";
}

TEST_F(EstateAlarmsTest, TheRegionMarkChecksWhenEnabledAndListensOnlyWhileEnabled)
{
    auto estate = MakeEstate();
    Show(*estate, MapKind::DefMap);
    auto& alarm = MakeAlarm<EstateRegionAlarm>();
    EXPECT_TRUE(Shows(alarm)) << "checked when enabled";

    alarm.GetGameObject().SetActive(false);
    // A check would now hide the mark, so its staying shown after the event proves that none ran;
    // enabling the alarm again makes up for it.
    estate->GetUserMapComponent<UserMapViewedComponent>()->AddViewedRegion(3);
    Events(*estate).estateNewRegion(3);
    EXPECT_TRUE(Shows(alarm)) << "disabled: the event is not heard";

    alarm.GetGameObject().SetActive(true);
    EXPECT_FALSE(Shows(alarm));
    estate->GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{5};
    Events(*estate).estateNewRegion(4);
    EXPECT_TRUE(Shows(alarm)) << "enabled again: region 4 opened";

    // Disabling after the map changed still removes the listener from the estate it was added to.
    Show(Farm(), MapKind::MapHome);
    alarm.GetGameObject().SetActive(false);
    alarm.Alarm->SetActive(true);
    Events(*estate).estateNewRegion(4);
    EXPECT_TRUE(Shows(alarm)) << "a check on the farm would have hidden it";
}

TEST_F(EstateAlarmsTest, TheSkinMarkFollowsTheFirstBuyableBubbleOfTheMap)
{
    auto estate = MakeEstate();
    Show(*estate, MapKind::DefMap);
    auto& alarm = MakeAlarm<EstateSkinAlarm>();
    EXPECT_FALSE(Shows(alarm)) << "no bubble controller";

    auto& controller = Game::Map()->AddMapComponent<BubbleGroupControllerComponent>();
    int announced = 0;
    // Counts the announcements beside the alarm, because the mark looks the same after one as
    // after two.
    engine::Disposable counting = Events(*estate).estateNewAvailableBubble.Subscribe([&announced] { ++announced; });
    MapObjectEstateBubbleComponent bubble;
    controller.SetFirstCanBuyBubble(&bubble);
    controller.SetFirstCanBuyBubble(&bubble);
    EXPECT_TRUE(Shows(alarm));
    EXPECT_EQ(announced, 1) << "only a change is announced";

    alarm.GetGameObject().SetActive(false);
    controller.SetFirstCanBuyBubble(nullptr);
    EXPECT_TRUE(Shows(alarm)) << "disabled: not heard";
    alarm.GetGameObject().SetActive(true);
    // The region mark is read right after enabling; this one is given a frame first, since its
    // check waits for the map's InitPromise.
    Frame();
    EXPECT_FALSE(Shows(alarm)) << "checked once enabled";
    counting.Dispose();
}

TEST_F(EstateAlarmsTest, TheSkinMarkChecksOnceTheMapHasInitialised)
{
    auto estate = MakeEstate();
    // Without the events component no bubble event can reach the alarm, which leaves the end of
    // initialisation to set off its check.
    estate->DestroyComponent<UserMapEstateEventsComponent>();
    Show(*estate, MapKind::DefMap);
    engine::Promise<void> init;
    // Must be in place before the alarm is made, which waits on the promise it finds when enabled.
    // The map's copy shares its state with init, so resolving init resolves both.
    Game::Map()->InitPromise = init;
    auto& alarm = MakeAlarm<EstateSkinAlarm>();
    MapObjectEstateBubbleComponent bubble;
    Game::Map()->AddMapComponent<BubbleGroupControllerComponent>().SetFirstCanBuyBubble(&bubble);
    EXPECT_FALSE(Shows(alarm)) << "the map is still initialising";
    init.Resolve();
    Frame();
    EXPECT_TRUE(Shows(alarm));

    // An alarm destroyed before the initialisation ends is not reached.
    engine::Promise<void> later;
    Game::Map()->InitPromise = later;
    auto& gone = MakeAlarm<EstateSkinAlarm>();
    // Destroyed at once and not at the end of a frame, so the alarm is gone before the promise
    // resolves. No expectation follows: the test passes if resolving does not touch the destroyed
    // alarm.
    engine::Object::DestroyImmediate(&gone.GetGameObject());
    later.Resolve();
    Frame();
}

} // namespace
