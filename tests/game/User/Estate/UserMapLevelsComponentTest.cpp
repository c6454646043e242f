// The skin levels of estate objects: what the server's records leave, the
// level shown while a build timer runs, the speed-up price and its payment,
// unlocked skins by entity, and the commands of both estates.

#include "game/User/Estate/EstateProgressFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/Components/StaticComponents/UserMapEstateEntitiesStatic.h"
#include "User/Map/UserMapObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using test::EstateKind;
using Levels = UserMapLevelsComponent::Levels;

// Covers the component that holds levels, build timers and unlocked skins of estate objects. A
// hall entity with levels 2 to 5 is built by hand, and Prepare puts it in a map's catalogue,
// places the sofa as an object of it and returns the levels component. Progress comes in through
// server records or direct calls; it is read back through the getters, while commands gather in
// Queued and timer events in a counter. Levels and timers are kept by object, but unlocked skins
// are looked up by entity, a difference several tests turn on.
class UserMapLevelsComponentTest : public test::EstateProgressFixture {
protected:
    static constexpr int HALL_ENTITY = 50; // levels 2 (10 crystals over 3600 s), 3, 4 (locked), 5
    static constexpr int SOFA = 7;         // an object of the hall entity

    UserMapLevelsComponentTest()
    {
        _hall->Id = HALL_ENTITY;
        // The entity is made anew for each test, since the fixture is, so a test may change a
        // level's build time without affecting others.
        for (int id : {2, 3, 4, 5}) {
            _hall->Levels[id] = std::make_shared<EntityEstateLevel>();
        }
        Level(2).BuildTime = 3600;
        Level(2).SpeedUp = ItemCount(CRYSTALS, 10);
        Level(2).AvailableLevels = {3, 4, 5};
        Level(4).LockedSkin = true;
        // Called once the levels and their fields are filled in, because an entity built by hand
        // has not gone through the deserializer.
        _hall->OnDeserialized();
    }

    // Valid for levels 2 to 5, the ones the constructor creates; the pointer is dereferenced
    // without a check.
    EntityEstateLevel& Level(int id) { return *_hall->Levels[id]; }

    // The map with the levels component, the events hub and the sofa placed.
    UserMapLevelsComponent& Prepare(UserMap& map)
    {
        // The catalogue needs the hall entity because available levels are looked up by entity
        // number and not through the sofa.
        map.AddMapComponent<UserMapEstateEntitiesStatic>().Entities.All->insert_or_assign(HALL_ENTITY, _hall);
        // Each call replaces the sofa and the event subscription. After a second call in one test,
        // _sofa belongs to the newer map.
        _sofa = std::make_shared<UserMapObject>(SOFA, _hall, &map);
        map.SetMapObject(SOFA, _sofa);
        // Subscribing before the levels component is added lets the counter see its timer changes
        // from the start.
        _timerEvents = map.AddMapComponent<UserMapEstateEventsComponent>().estateTimersUpdated.Subscribe(
            [this] { ++TimerEvents; });
        return map.AddMapComponent<UserMapLevelsComponent>();
    }

    std::shared_ptr<EntityEstate> _hall = std::make_shared<EntityEstate>();
    std::shared_ptr<UserMapObject> _sofa;
    engine::Disposable _timerEvents;
    int TimerEvents = 0;
};

TEST_F(UserMapLevelsComponentTest, ServerRecordsReplaceProgressAndStartTimersButNeverEndThem)
{
    auto map = MakeMap(test::FIRST_ESTATE);
    auto& levels = Prepare(*map);
    // The clock stands at 1700000000, so "tm" 1700000120 leaves 120 seconds. "lvl" 3 is the new
    // level and "tmlvl" 2 the one shown until the timer is ended.
    ServerUserMap first = MapRecord(
        R"({"objects":{"7":{"lvl":3,"lvls":[2,3],"tm":1700000120,"tmlvl":2},"8":{"st":1},"9":{"lvl":5}}})");
    map->Update(&first);

    EXPECT_EQ(levels.GetBoughtLevels(SOFA), (Levels{2, 3}));
    EXPECT_TRUE(levels.IsBoughtLevel(SOFA, 3));
    EXPECT_EQ(levels.GetObjectRealLevel(*_sofa), 3);
    EXPECT_EQ(levels.GetObjectLevel(*_sofa), 2) << "the build's old level shows while it runs";
    EXPECT_EQ(levels.GetTimeLeft(SOFA), 120);
    EXPECT_EQ(TimerEvents, 1);
    EXPECT_TRUE(levels.GetBoughtLevels(8).empty()) << "no \"lvl\": not taken";
    EXPECT_EQ(levels.GetBoughtLevels(9), Levels{}) << "\"lvls\" missing: empty";

    // This record has neither "lvls" nor "tm". The bought levels are replaced by an empty list,
    // while the timer is left alone and no event is raised.
    ServerUserMap second = MapRecord(R"({"objects":{"7":{"lvl":3}}})");
    map->Update(&second);
    EXPECT_TRUE(levels.GetBoughtLevels(SOFA).empty()) << "the progress is replaced";
    EXPECT_TRUE(levels.HasTimer(SOFA)) << "\"tm\" 0 keeps the earlier timer";
    EXPECT_EQ(TimerEvents, 1);

    // The clock moves 380 seconds past the end of the timer. The time left stops at 0 and does not
    // go negative, and HasTimer still answers true.
    GameTime::SetDeviceClock([] { return NOW + 500; });
    GameTime::SetDirty();
    EXPECT_TRUE(levels.HasTimer(SOFA));
    EXPECT_EQ(levels.GetTimeLeft(SOFA), 0) << "a timer that is over stays until it is ended";
    // An end time of 0 removes the timer. The time left is then -1, which sets "no timer" apart
    // from the 0 of a finished one, and the real level 3 is shown again.
    levels.SetTimer(SOFA, 0, 0);
    EXPECT_EQ(levels.GetTimeLeft(SOFA), -1);
    EXPECT_EQ(levels.GetObjectLevel(*_sofa), 3);
    EXPECT_EQ(TimerEvents, 2);
}

TEST_F(UserMapLevelsComponentTest, AnObjectWithoutProgressStartsAtItsEntitysMinimumLevel)
{
    auto map = MakeMap(test::FIRST_ESTATE);
    auto& levels = Prepare(*map);
    // With nothing stored, the answer is 2, the lowest of the hall's levels 2 to 5.
    EXPECT_EQ(levels.GetLastBoughtLevel(*_sofa), 2);
    EXPECT_TRUE(levels.GetBoughtLevels(SOFA).empty()) << "asking for the last bought level stores nothing";
    EXPECT_EQ(levels.GetObjectLevel(*_sofa), 2);
    // Buying 5 and then 3 separates three notions: the list keeps the order of buying, the real
    // level is the latest one set, and the last bought level is the highest number.
    levels.SetLevel(5, false, *_sofa);
    levels.SetLevel(3, false, *_sofa);
    EXPECT_EQ(levels.GetBoughtLevels(SOFA), (Levels{5, 3}));
    EXPECT_EQ(levels.GetObjectRealLevel(*_sofa), 3);
    EXPECT_EQ(levels.GetLastBoughtLevel(*_sofa), 5) << "the largest, not the latest";
    EXPECT_TRUE(Queued.empty()) << "no query asked for";
}

TEST_F(UserMapLevelsComponentTest, TheSpeedUpPriceIsTheShareOfTheBuildTimeLeftRoundedUp)
{
    struct Case {
        const char* name;
        std::int64_t endTime; // 0: no timer
        int buildTime;
        int expected;
    };
    // The price is 10 crystals times the seconds left over the build time. 120 of 3600 gives 0.33,
    // rounded up to 1; 1800 gives exactly 5. A build time of 0 yields 0 and must not be divided
    // by.
    const Case cases[] = {
        {"120 s of 3600 s", NOW + 120, 3600, 1},
        {"half of the build", NOW + 1800, 3600, 5},
        {"the whole build", NOW + 3600, 3600, 10},
        {"a level without a build time", NOW + 120, 0, 0},
        {"a build whose time is over", NOW - 5, 3600, 0},
        {"no timer", 0, 3600, 0},
    };
    auto map = MakeMap(test::FIRST_ESTATE);
    auto& levels = Prepare(*map);
    for (const Case& c : cases) {
        Level(2).BuildTime = c.buildTime;
        // The timer is set for each case, and an end time of 0 clears the one left by the case
        // before.
        levels.SetTimer(SOFA, c.endTime, 2);
        const ItemCount price = levels.GetSpeedUpMoney(*_sofa, Level(2));
        // The price names its item even when the count is 0.
        EXPECT_EQ(price.ItemId, CRYSTALS) << c.name;
        EXPECT_EQ(price.Count, c.expected) << c.name;
    }
    EXPECT_EQ(levels.GetSpeedUpMoney(*_sofa, Level(3)).Count, 0) << "a level without a speed-up price";
}

TEST_F(UserMapLevelsComponentTest, ASpeedUpTakesItsPriceInTheEstateAndEndsTheTimerOrRefuses)
{
    auto map = MakeMap(test::FIRST_ESTATE);
    auto& levels = Prepare(*map);
    // Half of the 3600 second build is left, which makes the price 5 crystals.
    levels.SetTimer(SOFA, NOW + 1800, 2);
    Items().AddItems({ItemCount(CRYSTALS, 4)}, test::FIRST_ESTATE.AreaId);
    EXPECT_FALSE(levels.SpeedUp(*_sofa, Level(2))) << "5 crystals needed";
    EXPECT_TRUE(levels.HasTimer(SOFA));
    EXPECT_TRUE(Queued.empty());

    // The player now holds 4 + 3 = 7 crystals, and paying 5 leaves 2.
    Items().AddItems({ItemCount(CRYSTALS, 3)}, test::FIRST_ESTATE.AreaId);
    EXPECT_TRUE(levels.SpeedUp(*_sofa, Level(2)));
    EXPECT_FALSE(levels.HasTimer(SOFA));
    EXPECT_EQ(Items().GetCountFromAreaAndMain(CRYSTALS, false, test::FIRST_ESTATE.AreaId), 2);
    ASSERT_EQ(Actions(), std::vector<std::string>{"estate_speed_up"});
    EXPECT_EQ(Queued[0]["object_id"], SOFA);

    // The build ended a second ago, so the price is 0 and the crystals stay at 2. The timer still
    // has to be ended, and a second command is sent for that.
    levels.SetTimer(SOFA, NOW - 1, 2);
    EXPECT_TRUE(levels.SpeedUp(*_sofa, Level(2))) << "a finished build costs nothing";
    EXPECT_EQ(Items().GetCountFromAreaAndMain(CRYSTALS, false, test::FIRST_ESTATE.AreaId), 2);
    EXPECT_EQ(Actions().size(), 2U);
}

TEST_F(UserMapLevelsComponentTest, WithoutAReadyAdvertTheAdvertSpeedUpSaysSoAndKeepsTheTimer)
{
    auto map = MakeMap(test::FIRST_ESTATE);
    auto& levels = Prepare(*map);
    levels.SetTimer(SOFA, NOW + 60, 2);
    // Neither point value has an advert ready, so the refusal callback must run at once and the
    // completion callback must not.
    for (int point : {0, -1}) {
        levels.AdvertPoint = point;
        EXPECT_FALSE(levels.HasAdvertForSpeedUp()) << point;
        bool unavailable = false;
        levels.ShowAdForSpeedUp(SOFA, [] { FAIL() << "no advert completes"; }, [&] { unavailable = true; });
        EXPECT_TRUE(unavailable) << point;
    }
    // The refusal callback is optional; without it the call simply leaves the timer as it is.
    levels.ShowAdForSpeedUp(SOFA, [] {});
    EXPECT_TRUE(levels.HasTimer(SOFA));
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapLevelsComponentTest, LockedSkinsAreAvailableOnlyOnceUnlockedForTheirEntity)
{
    auto map = MakeMap(test::FIRST_ESTATE);
    auto& levels = Prepare(*map);
    // Turns the offered levels into their numbers, so that order and content can be compared in
    // one step.
    auto ids = [&](int entityId, int levelId) {
        Levels found;
        for (const auto& level : levels.GetAvailableEstateLevels(entityId, levelId)) {
            found.push_back(level->Id);
        }
        return found;
    };
    // Level 2 leads to 3, 4 and 5, but 4 is a locked skin and is held back until it is unlocked
    // for entity 50.
    EXPECT_EQ(ids(HALL_ENTITY, 2), (Levels{3, 5}));
    levels.UnlockLevel(HALL_ENTITY, 4);
    EXPECT_EQ(ids(HALL_ENTITY, 2), (Levels{3, 4, 5}));
    EXPECT_TRUE(ids(HALL_ENTITY, 9).empty()) << "a level the entity lacks";
    EXPECT_TRUE(ids(99, 2).empty()) << "an entity the catalogue lacks";

    levels.UnlockLevel(HALL_ENTITY, 4);
    EXPECT_EQ(levels.GetUnlockedLevels(HALL_ENTITY), Levels{4}) << "unlocked once";
    EXPECT_EQ(Actions().size(), 1U) << "an unlocked level is not sent again";
}

TEST_F(UserMapLevelsComponentTest, TheServersUnlocksOfAnObjectCountForItsEntity)
{
    auto map = MakeMap(test::FIRST_ESTATE);
    auto& levels = Prepare(*map);
    // Object 50 shares its id with the hall entity: its own record comes later and must not drop the merge.
    map->SetMapObject(HALL_ENTITY, std::make_shared<UserMapObject>(HALL_ENTITY, _hall, map.get()));
    // The skin 4 unlocked on object 7 also counts for its entity, 50. Object 50 has its own
    // unlock, 5, under the same number. Both must survive, which gives 5 from the object's own
    // record and then the merged 4.
    ServerUserMap record = MapRecord(R"({"objects":{"7":{"lvl":2,"unlk":[4]},"50":{"lvl":3,"unlk":[5]}}})");
    map->Update(&record);

    EXPECT_EQ(levels.GetUnlockedLevels(SOFA), Levels{4}) << "kept under the object too";
    EXPECT_EQ(levels.GetUnlockedLevels(HALL_ENTITY), (Levels{5, 4}));
    EXPECT_EQ(levels.GetAvailableEstateLevels(HALL_ENTITY, 2).size(), 3U) << "the locked skin 4 is offered";
    levels.UnlockLevel(HALL_ENTITY, 4);
    EXPECT_TRUE(Queued.empty()) << "already unlocked by the server";

    // The same record is applied again to show that merging checks for skins already in the list.
    map->Update(&record);
    EXPECT_EQ(levels.GetUnlockedLevels(HALL_ENTITY), (Levels{5, 4})) << "a second answer adds no copies";
}

// A class of its own carries the parameter, so tests that need both estates can use Prepare while
// those on the base fixture run once.
class UserMapLevelsCommandsTest : public UserMapLevelsComponentTest,
                                  public testing::WithParamInterface<EstateKind> {};

TEST_P(UserMapLevelsCommandsTest, LevelsAndUnlocksAreSentUnderTheEstatesNames)
{
    const EstateKind& kind = GetParam();
    auto map = MakeMap(kind);
    auto& levels = Prepare(*map);
    // The quest and task live on the stack and the task points to the quest, so both are declared
    // before the call that reads their ids.
    LocationQuest quest;
    quest.Id = 12;
    WaitLevelTask waitLevelTask;
    waitLevelTask.SetId(11);
    waitLevelTask.Quest = &quest;
    levels.SetLevel(3, true, *_sofa, &waitLevelTask);
    levels.UnlockLevel(HALL_ENTITY, 4);

    ASSERT_EQ(Actions(), (std::vector<std::string>{kind.Prefix + "object_set_level", kind.Prefix + "unlock_level"}));
    EXPECT_EQ(Queued[0]["object_level"], 3);
    EXPECT_EQ(Queued[0]["object_id"], SOFA);
    EXPECT_EQ(Queued[0]["area_id"], kind.AreaId);
    const bool first = kind.AreaType == test::FIRST_ESTATE.AreaType;
    EXPECT_EQ(Queued[0].contains("task_id"), first) << "only the first estate names the waiting task";
    // value() returns 0 when the key is absent, so the second estate's expected 0 means that no
    // quest id was sent.
    EXPECT_EQ(Queued[0].value("quest_id", 0), first ? 12 : 0);
    EXPECT_EQ(Queued[0].value("task_id", 0), first ? 11 : 0);
    EXPECT_EQ(Queued[1]["e"], HALL_ENTITY);
    EXPECT_EQ(Queued[1]["lvl"], 4);
    EXPECT_EQ(Queued[1]["area_id"], kind.AreaId);
    EXPECT_EQ(levels.GetBoughtLevels(SOFA), Levels{3});

    // Earlier commands are dropped so that index 0 is the command of the next call.
    Queued.clear();
    levels.SetLevel(5, true, *_sofa);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_FALSE(Queued[0].contains("task_id")) << "no waiting task";
}

INSTANTIATE_TEST_SUITE_P(BothEstates, UserMapLevelsCommandsTest, testing::Values(test::FIRST_ESTATE, test::SECOND_ESTATE),
    [](const testing::TestParamInfo<EstateKind>& info) { return std::string(info.param.Name); });

TEST_F(UserMapLevelsComponentTest, NothingIsSentFromAFarmOrFromTheFarmEditor)
{
    auto farm = MakeMap(FARM_AREA, 0);
    auto& onFarm = Prepare(*farm);
    onFarm.SetLevel(3, true, *_sofa);
    onFarm.UnlockLevel(HALL_ENTITY, 4);
    onFarm.SetTimer(SOFA, NOW + 10, 2);
    // Level 3 has no speed-up price, so the call succeeds without the player holding any crystals.
    EXPECT_TRUE(onFarm.SpeedUp(*_sofa, Level(3)));
    EXPECT_EQ(onFarm.GetObjectRealLevel(*_sofa), 3) << "the model still changes";

    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    auto estate = MakeMap(test::FIRST_ESTATE);
    // This second Prepare makes a new sofa for the editor's map; the farm checks that use _sofa
    // have to come before it.
    auto& inEditor = Prepare(*estate);
    inEditor.SetLevel(3, true, *_sofa);
    inEditor.UnlockLevel(HALL_ENTITY, 4);
    // The game type is global and is set back after the editor calls and before the checks. The
    // queue was not cleared in between, so its being empty covers the farm and the editor alike.
    BuildSettings::SetGameType(GameTypeEnum::Farm);
    EXPECT_TRUE(Queued.empty());
    EXPECT_TRUE(inEditor.IsUnlockedLevel(HALL_ENTITY, 4));
}

} // namespace
