// The speed-up and workers houses of the farm scene: what a tap opens at each
// stage of the speed-up house, the workers house's upgrade bubble, and leading
// the player to the workers house from a production that lacks workers.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/MapObjectSpeedupHouse.h"
#include "Map/MapObjects/MapObjectWorkersHouse.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMapObjectWorkersHouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;

// Tests set a house's level and the player's circumstances, then compare the recorded windows and
// panels. These records grow over a test, so those with several stages clear them in between.
// Features stands in for the state of the island and its tutorial, and Windows can hold a window
// open until the test closes it.
class MapObjectServiceHousesTest : public test::ServiceSceneFixture {
protected:
    static constexpr int SPEEDUP = 130;
    static constexpr int WORKERS = 120;
    static constexpr int SAWMILL = 220;
    static constexpr int LONELY = 221;
    static constexpr int HOUSE_ID = 50;
    static constexpr int SAWMILL_ID = 51;
    static constexpr IsoCell CELL{26, 66};

    MapObjectServiceHousesTest()
    {
        // The prices steer the tests: two of item 4 for the speed-up house's level 3 and five for
        // the workers house's level 2. The sawmill names house 120 in its workers data, while 221
        // has no such data.
        CatalogueFixture::Load({{"entity.json", R"({
            "speeduphouse": {"130": {"id": 130, "#id": "PumpHouse", "lvls": {"1": {}, "2": {}, "3": {"it_bld": [{"id": 4, "cnt": 2}]}}}},
            "workershouse": {"120": {"id": 120, "#id": "workers", "lvls": {
                "1": {}, "2": {"sulvl": 2, "it_bld": [{"id": 4, "cnt": 5}]}}}},
            "production": {
                "220": {"id": 220, "#id": "sawmill", "workers": {"house": 120, "n": 1, "data": {"1": {"need_level": 2}}},
                    "lvls": {"1": {"slots": 1}}},
                "221": {"id": 221, "#id": "lonely", "lvls": {"1": {"slots": 1}}}}})"}});
        AddArt("Panels/WorkersBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); });
        Config().LEVEL_NEED_STORY_ISLANDS = 5;
    }
    // Uses one id throughout, so a second call changes the level of the same house and does not
    // add another.
    MapObjectSpeedupHouse& SpeedupHouse(int level)
    {
        Put(HOUSE_ID, SPEEDUP, CELL, R"({"l": )" + std::to_string(level) + "}");
        return ShownAs<MapObjectSpeedupHouse>(HOUSE_ID);
    }
};

TEST_F(MapObjectServiceHousesTest, APumpHouseTappedBelowTheStoryLevelOpensOnlyItsNeedLevelWindow)
{
    SetPlayerLevel(4);
    // At level 2 the house would otherwise open its boost panel or upgrade. Player level 4 is one
    // short of the 5 set in the constructor, so the tap ends at the window.
    SpeedupHouse(2).OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"NeedLevelWindow.OfPumpHouse"}));
    EXPECT_TRUE(PanelsOpened().empty()) << "available, yet nothing more";
}

TEST_F(MapObjectServiceHousesTest, ARepairedHouseOpensTheUpgradeWithTheItemsInStockElseTheBoostPanel)
{
    auto& house = SpeedupHouse(2);
    Later(1);
    house.OnClick();
    EXPECT_EQ(PanelsOpened(), (std::vector<Opened>{{HOUSE_ID, "Boost", 0}}));
    EXPECT_FALSE(house.CheckAlarm());

    // Exactly the price of level 3. The same condition turns CheckAlarm true and sends the tap to
    // the upgrade instead of the boost panel.
    GiveEggs(2);
    Later(1);
    EXPECT_TRUE(house.CheckAlarm()) << "the next level's items are in stock";
    house.OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"OpenBoostUpgradeScreen"}));
}

TEST_F(MapObjectServiceHousesTest, TheRuinStaysOnItsFirstStateAndTheRepairedHouseWorksUntilFull)
{
    auto& ruin = SpeedupHouse(1);
    // The recorder is attached to the ruin and goes on listening after the house is repaired,
    // because both levels are one scene object.
    test::PlayRecorder& plays = RecordPlays(ruin);
    Later(2);
    EXPECT_EQ(plays.Played, std::vector<std::string>{"st_0"}) << "once, not looped";

    auto& model = dynamic_cast<UserMapObjectSpeedUpHouse&>(*SpeedupHouse(2).UserMapObject);
    model.MaxCount = 1;
    // Half the largest value is far in the future but leaves room to add to it without overflow.
    // Setting it to 0 later puts the full time in the past.
    model.TimeFull = std::numeric_limits<std::int64_t>::max() / 2;
    Later(1);
    EXPECT_EQ(plays.Played.back(), "work loop");
    model.TimeFull = 0;
    Later(1);
    EXPECT_EQ(plays.Played.back(), "full loop");
    // One more step with nothing changed: a house that restarted its animation each time would add
    // a second "full loop" to the list.
    Later(1);
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"st_0", "work loop", "full loop"})) << "each played once";
}

TEST_F(MapObjectServiceHousesTest, AnIslandLockedHouseLeadsToTheStoryMapAndDuringItsTutorialWithoutTheDialog)
{
    // The first flag says the island is passed, the second that its completion timer runs. With
    // both false the house is locked, and FirstLevelCheck is true.
    Features->Island = test::SetMapObjectFeatures::GivingIsland{false, false, "meadow"};
    auto& house = SpeedupHouse(1);
    EXPECT_TRUE(house.FirstLevelCheck());
    house.OnClick();
    Frames(2);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"StoryMap(meadow, hand)", "StoryNotAvailableDialogWindow.Of"}));

    WindowsOpened().clear();
    // During the tutorial the map opens without the island and the hand, and no dialog follows it.
    Features->StoryMapTutor = true;
    house.OnClick();
    Frames(2);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"StoryMap(none)"}));

    // Either flag alone lifts the lock: the first round has only the timer running, the second
    // only the island passed.
    for (const bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "its completion timer runs");
        Features->Island = test::SetMapObjectFeatures::GivingIsland{passed, !passed, "meadow"};
        EXPECT_FALSE(house.FirstLevelCheck());
        PanelsOpened().clear();
        house.OnClick();
        EXPECT_EQ(PanelsOpened(), (std::vector<Opened>{{HOUSE_ID, "Repair", 0}})) << "the island allows the repair";
    }
}

TEST_F(MapObjectServiceHousesTest, AWorkersHouseShowsItsBubbleOnceAffordableAfterARewardFlightAndDropsItWhenNot)
{
    SetPlayerLevel(2);
    Put(HOUSE_ID, WORKERS, CELL, R"({"l": 1})");
    auto& house = ShownAs<MapObjectWorkersHouse>(HOUSE_ID);
    EXPECT_FALSE(house._alarmIcon.IsAlive());

    GiveEggs(5);
    // The event is raised by hand to play the end of the reward's flight. The eggs are already in
    // stock by then, so the house finds level 2 affordable.
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(EGG, 5));
    Frames(2);
    ASSERT_TRUE(house._alarmIcon.IsAlive()) << "shown without a tap";
    Tap(house._alarmIcon);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"WorkersWindow.Of"}));

    // Taking the eggs out is followed by an explicit Updated. The bubble must then be gone
    // altogether, not just hidden.
    Game::User->Items->RemoveItems({ItemCount(EGG, 5)}, 1);
    Game::User->Updated.Invoke();
    Frames(2);
    EXPECT_FALSE(house._alarmIcon.IsAlive());
}

TEST_F(MapObjectServiceHousesTest, ShowNeedWorkersLeadsToTheHouseAndSurvivesAHouseThatWentMeanwhile)
{
    Put(HOUSE_ID, WORKERS, CELL, R"({"l": 1})");
    Put(SAWMILL_ID, SAWMILL, CELL + IsoCell{6, 0});
    // Must be set before the first window opens: its close then waits in Closes until Resolve,
    // which lets the test act while the window is still up.
    Windows->HoldCloses = true;

    MapObjectWorkersHouse::ShowNeedWorkers(*Farm()[SAWMILL_ID]);
    // 120 is the entity from the sawmill's workers data, not the id 50 of the house on the farm.
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"NeedWorkersWindow.Of(120, false)"}));
    Windows->Closes.back().Resolve();
    // Leaves enough frames for the camera to travel to the house and for the tap that follows.
    Frames(75);
    EXPECT_EQ(WindowsOpened().back(), "WorkersWindow.Of") << "the camera came and the house was tapped";

    WindowsOpened().clear();
    MapObjectWorkersHouse::ShowNeedWorkers(*Farm()[SAWMILL_ID]);
    // The house leaves while the window is open, so the step after the close must cope with
    // finding none. The list then still holds only the first window.
    Shown(HOUSE_ID).RemoveFromParent();
    Frames(2);
    Windows->Closes.back().Resolve();
    Frames(75);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"NeedWorkersWindow.Of(120, false)"})) << "no house, no tap";

    WindowsOpened().clear();
    Put(SAWMILL_ID + 1, LONELY, CELL + IsoCell{0, 6});
    MapObjectWorkersHouse::ShowNeedWorkers(*Farm()[SAWMILL_ID + 1]);
    EXPECT_TRUE(WindowsOpened().empty()) << "a production without workers data";
}

} // namespace
