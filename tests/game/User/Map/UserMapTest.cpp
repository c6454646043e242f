/*
 * Checks how an ordinary map applies server answers and turns local actions into queued commands.
 * Answers pass through Update, which handles the map rows before the object records, so a record
 * can refer to an object made by the same answer. Building, moving and storing change the map and
 * the user's store and queue a command for each successful action. Objects built locally start
 * with id -1 and receive their real id from the map. The fixture's Updated, Built and Queued lists
 * collect what each call raised, next to the state of the map itself.
 */
#include "game/User/Map/MapFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Entities/Entity.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Map/UserMapObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = UserMap::MapRows;

class UserMapTest : public test::MapFixture {};

// Answers applied one after another to the same farm: what each raises and what the map holds after it.
TEST_F(UserMapTest, MapRowsMakeMoveRotateAndRemoveObjectsInTheirOrder)
{
    struct Step {
        const char* Name;
        std::string Record;
        std::vector<int> Events;
        Rows After;
    };
    // A row is id, entity, x, y and rotation, and a negative id removes that object. Values left
    // out for a new object are 0, so [8,100] lands on cell 0,0. Object 7 is not on the map and
    // entity 999 is unknown, so neither raises an event. The last step names entity 101 for object
    // 8, yet only the rotation changes and the entity stays 100. Each step builds on the map left
    // by the one before, so their order matters.
    const std::vector<Step> steps = {
        {"new objects, a short row at cell 0,0", R"({"map":[[5,100,3,4,1],[6,101,1,1],[8,100]]})", {5, 6, 8},
            {{5, 100, 3, 4, 1}, {6, 101, 1, 1, 0}, {8, 100, 0, 0, 0}}},
        {"moved and unrotated; removed; unknown ones make nothing",
            R"({"map":[[5,100,7,8,0],[-6,101,0,0,0],[-7,100],[9,999,1,1]]})", {5, 6},
            {{5, 100, 7, 8, 0}, {8, 100, 0, 0, 0}}},
        {"a row of three values sets x alone", R"({"map":[[8,100,2]]})", {8}, {{5, 100, 7, 8, 0}, {8, 100, 2, 0, 0}}},
        {"an existing object keeps its entity", R"({"map":[[8,101,2,0,1]]})", {8},
            {{5, 100, 7, 8, 0}, {8, 100, 2, 0, 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        // Leaves only this step's events, while the map itself is carried over.
        Updated.clear();
        LogRecord log;
        ServerUserMap record = MapRecord(step.Record);
        Farm().Update(&record);
        EXPECT_EQ(UpdatedIds(), step.Events);
        EXPECT_EQ(Farm().GetMapData(), step.After);
    }
}

TEST_F(UserMapTest, AnUnknownEntityIsLoggedAndLeavesNoEntry)
{
    LogRecord log;
    ServerUserMap record = MapRecord(R"({"map":[[9,999,1,1]]})");
    Farm().Update(&record);

    EXPECT_EQ(Farm()[9], nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Undefined Entity id = 999 for object=9"});
}

TEST_F(UserMapTest, ARemovedObjectIsAnnouncedWhileStillOnTheMapThenDropped)
{
    ServerUserMap made = MapRecord(R"({"map":[[6,101,1,1]]})");
    Farm().Update(&made);
    bool heldAtEvent = false;
    bool flaggedAtEvent = false;
    // Registered after the object was made, so the creation event cannot set the flags. The
    // listener reads the map from inside the event: the object must already be flagged as removed
    // but still be found under its id, which lets listeners look it up one last time.
    EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
        &heldAtEvent, [&](const MapEvents::UserMapObjectUpdate& event) {
            heldAtEvent = Farm()[6] != nullptr;
            flaggedAtEvent = event.UserMapObject->IsRemoved;
        }));

    ServerUserMap removed = MapRecord(R"({"map":[[-6,101]]})");
    Farm().Update(&removed);

    EXPECT_TRUE(heldAtEvent);
    EXPECT_TRUE(flaggedAtEvent);
    EXPECT_EQ(Farm()[6], nullptr);
}

TEST_F(UserMapTest, ObjectRecordsFollowTheRowsAndMissingObjectsAreLogged)
{
    // Declared before the update, so that the message about object 42 is captured.
    LogRecord log;
    // The key "-5" addresses object 5, which the row of the same answer creates first. Its record
    // marks it static and under construction, with build time 500 and level 2. Object 42 does not
    // exist, so its record is logged and skipped.
    ServerUserMap record = MapRecord(
        R"({"map":[[5,150,1,1]],"objects":{"-5":{"static":true,"s":1,"t":500,"l":2},"42":{"s":1}}})");
    Farm().Update(&record);

    EXPECT_EQ(UpdatedIds(), (std::vector<int>{5, 5})) << "one event for the row, one for the record";
    auto rock = Farm()[5];
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(rock->IsStatic);
    EXPECT_TRUE(rock->IsUnderConstruction());
    EXPECT_EQ(rock->BuildTime, 500);
    EXPECT_EQ(rock->Level->Id, 2);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"No objectId 42"});

    // Only a level is sent, and one this entity does not have, so both the level and the static
    // flag must survive.
    ServerUserMap again = MapRecord(R"({"objects":{"5":{"l":7}}})");
    Farm().Update(&again);
    EXPECT_EQ(rock->Level->Id, 2) << "a level the entity lacks leaves the level";
    EXPECT_TRUE(rock->IsStatic) << "a record without \"static\" keeps it";
}

TEST_F(UserMapTest, ANullDecorRewardDropsItAndAnnouncesOnce)
{
    int updates = 0;
    auto counting = Farm().MapDecorRewards.onUpdate.Subscribe([&] { ++updates; });
    // The key "x" is not a number; it must not keep reward 12 from being read.
    ServerUserMap given = MapRecord(R"({"decor_reward":{"12":{"max":3},"x":{"max":1}}})");
    Farm().Update(&given);
    ASSERT_NE(Farm().MapDecorRewards.GetDecorReward(12), nullptr);

    ServerUserMap dropped = MapRecord(R"({"decor_reward":{"12":null}})");
    Farm().Update(&dropped);

    EXPECT_EQ(Farm().MapDecorRewards.GetDecorReward(12), nullptr);
    // One announcement for each answer: the first for the rewards given, the second for the null
    // that drops reward 12.
    EXPECT_EQ(updates, 2);
}

TEST_F(UserMapTest, GenerateIdTakesReservedIdsOfTheAreaThenTheFirstFreeFrom10000)
{
    struct Case {
        const char* Name;
        std::string Rows;
        int EntityId;
        int Expected;
    };
    // The statue has the reserved ids 77 and 78 on this area, tried in that order. With 77 taken
    // it gets 78, and with both taken it falls back to the general range. The fence has none, so
    // it takes the first free id from 10000: with 10000 and 10001 in use that is 10002.
    const std::vector<Case> cases = {
        {"empty farm", "[]", FENCE, 10000},
        {"first ids taken", "[[10000,101],[10001,101]]", FENCE, 10002},
        {"reserved id of this area", "[]", STATUE, 77},
        {"reserved id taken by the same model", "[[77,102]]", STATUE, 78},
        {"every reserved id taken", "[[77,102],[78,102]]", STATUE, 10000},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // Ids used by an earlier case would otherwise still count as taken.
        Farm().RemoveMapObjects();
        ServerUserMap record = MapRecord(R"({"map":)" + item.Rows + "}");
        Farm().Update(&record);
        EXPECT_EQ(Farm().GenerateId(*EntityOf(item.EntityId)), item.Expected);
    }
}

// The copies counted are those of this map, whichever map is shown (none here).
TEST_F(UserMapTest, BuildingCountsTheEntityOnThisMapAndQueuesObjadd)
{
    auto shopItem = ShopItemEntity::FakeShopItem(BENCH);
    UserMap& island = *(*Game::User->Maps)[STORY_AREA];
    // The id of -1 is a placeholder; building replaces it with a generated one, 10000 for the
    // first bench.
    auto first = std::make_shared<UserMapObject>(-1, EntityOf(BENCH), &Farm());
    first->SetPosition({3, 4});
    Farm().BuildMapObject(first, *shopItem);
    auto second = std::make_shared<UserMapObject>(-1, EntityOf(BENCH), &Farm());
    second->IsRotated = true;
    Farm().BuildMapObject(second, *shopItem);
    auto elsewhere = std::make_shared<UserMapObject>(-1, EntityOf(BENCH), &island);
    island.BuildMapObject(elsewhere, *shopItem);

    ASSERT_EQ(Queued.size(), 3u);
    // The whole object is compared, so the missing "r" is checked too: it is sent only for a
    // rotated object. "k" is the number of copies already on the map, 0 for the first bench and 1
    // for the second.
    EXPECT_EQ(Queued[0]["obj"], engine::json::Value::parse(R"({"id":10000,"x":3,"y":4,"k":0,"eid":100})"));
    EXPECT_EQ(Queued[1]["obj"], engine::json::Value::parse(R"({"id":10001,"x":0,"y":0,"k":1,"eid":100,"r":1})"));
    // The two benches on the farm do not count for the island, so its first copy starts again at
    // 0.
    EXPECT_EQ(Queued[2]["obj"]["k"], 0);
    EXPECT_EQ(Queued[0]["areaid"], 1);
    EXPECT_EQ(Queued[2]["areaid"], STORY_AREA);
    EXPECT_EQ(Farm()[10001], second);
    EXPECT_EQ(Built, (std::vector<std::shared_ptr<UserMapObject>>{first, second, elsewhere}));
    EXPECT_EQ(Updated, Built) << "each build is also an update";
}

TEST_F(UserMapTest, MovingSendsTheRotationOnlyWhileFlipped)
{
    ServerUserMap record = MapRecord(R"({"map":[[5,100,3,4]]})");
    Farm().Update(&record);
    auto bench = Farm()[5];
    // The flag is set on the object directly, and moving reads it at that moment. The first
    // command therefore carries "r" as 1, and the second leaves the key out instead of sending 0.
    bench->IsRotated = true;
    Farm().MoveMapObject(*bench);
    bench->IsRotated = false;
    Farm().MoveMapObject(*bench);

    ASSERT_EQ(Actions(), (std::vector<std::string>{"objmove", "objmove"}));
    EXPECT_EQ(Queued[0]["obj"]["r"], 1);
    EXPECT_FALSE(Queued[1]["obj"].contains("r"));
}

TEST_F(UserMapTest, TheStoreMergesItsSectionAndFollowsStoringAndBuilding)
{
    UserMapStore& store = *Game::User->Store;
    store.AddEntities(BENCH, 5);
    store.AddEntities(11, 1);
    // A section replaces the counts it names and leaves the rest: the bench goes from 5 to 2, not
    // to 7, and entity 11 keeps its 1.
    UserMapStore::Section section;
    section[BENCH] = 2;
    store.Update(&section);
    EXPECT_EQ(store.All(), (std::map<int, int>{{11, 1}, {BENCH, 2}}));

    ServerUserMap record = MapRecord(R"({"map":[[5,100,3,4],[6,101,1,1]]})");
    Farm().Update(&record);
    // The bench leaves the map and raises its count from 2 to 3. The fence is refused: it stays in
    // place, and no command is queued for it.
    Farm().ToStore(*Farm()[5]);
    Farm().ToStore(*Farm()[6]);
    EXPECT_EQ(store.GetEntityCount(*EntityOf(BENCH)), 3);
    EXPECT_EQ(Farm()[5], nullptr);
    EXPECT_NE(Farm()[6], nullptr) << "a fence is not storable";

    auto back = std::make_shared<UserMapObject>(-1, EntityOf(BENCH), &Farm());
    // Building from the store takes the copy back out, from 3 to 2, and sends its own command
    // instead of the "objadd" of a purchase.
    Farm().BuildMapObjectFromStore(back);
    EXPECT_EQ(store.GetEntityCount(*EntityOf(BENCH)), 2);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"objputstore", "objgetstore"}));
    EXPECT_EQ(Queued[0]["id"], 5);
    EXPECT_EQ(Queued[1]["obj"]["eid"], BENCH);

    // Removing an entity the store does not hold is harmless to the other counts. The second
    // removal of 11 finds the count already at 0 and leaves it there.
    store.RemoveEntity(999);
    store.RemoveEntity(11);
    store.RemoveEntity(11);
    EXPECT_EQ(store.All().at(11), 0) << "a count never goes below 0";
    // Entity 11 keeps a zero entry in All but is not listed among the entities in store.
    EXPECT_EQ(store.GetEntities(), (std::vector<std::shared_ptr<Entity>>{EntityOf(BENCH)}));
}

TEST_F(UserMapTest, AssetPathsUseTheEntitiesFolderWithoutALocation)
{
    EXPECT_EQ(Farm().GetAssetPath("object_bench"), "Entities/object_bench");
    // An empty name stays empty, so it cannot turn into a path to the bare folder.
    EXPECT_EQ(Farm().GetAssetPath(""), "");
}

TEST_F(UserMapTest, QueriesMatchEntitiesByIdentityAndFlagEnergy)
{
    ServerUserMap record = MapRecord(R"({"map":[[5,100],[6,100],[7,101]]})");
    Farm().Update(&record);

    // Two of the three objects share the bench entity; the fence is counted with them only in the
    // query by type.
    EXPECT_EQ(Farm().GetMapObjectCount(*EntityOf(BENCH)), 2);
    EXPECT_EQ(Farm().GetAllMapObjects(std::string("decor")).size(), 3u);
    EXPECT_EQ(Farm().GetMapObjectByEntityId(FENCE), Farm()[7]);
    EXPECT_FALSE(Farm().HasEnergyFlag());

    // Until this row the map holds benches and a fence, which do not raise the energy flag; adding
    // entity 150 does.
    ServerUserMap rock = MapRecord(R"({"map":[[8,150]]})");
    Farm().Update(&rock);
    EXPECT_TRUE(Farm().HasEnergyFlag());
}

} // namespace
