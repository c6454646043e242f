/*
 * Runs the player's maps through whole player records and checks which maps and objects come out
 * of them. A test hands Apply the JSON members of a record; UserRecordSections spreads them over
 * Game::User, and the checks read the result back through UserMaps. State builds up from one Apply
 * to the next within a test, so the order of the records is part of what is tested. A small
 * counting component stands in for real map components where updates and disposal have to be
 * observed.
 */
#include "game/User/Map/MapFixture.h"

#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Components/UserMapAbstractComponent.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/UserRecordSections.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

class UserMapsTest : public test::MapFixture {
protected:
    static UserMaps& Maps() { return *Game::User->Maps; }

    // Applies a player record of "me" through the sections the player applies.
    static void Apply(const std::string& sections)
    {
        // The argument is pasted in after the "info" member, so it must be one or more complete
        // members with no comma in front. A text that does not parse ends this helper through
        // ASSERT_TRUE, but the calling test runs on.
        auto record = engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},)" + sections + "}");
        ASSERT_TRUE(record.has_value()) << sections;
        UserRecordSections::Apply(*Game::User, *record);
    }
};

// Counts what happens to one map component.
class CountingMapComponent : public UserMapAbstractComponent {
public:
    void Destroy() override { ++Destroyed; }
    void Create() override { ++Created; }
    // Keeps whether a record came with the update, not the record itself, so nothing points into
    // server data after the call.
    void Update(const ServerUserMap* serverData) override { Records.push_back(serverData != nullptr); }

    // Static, unlike the other counters, so that it can still be read after Dispose has emptied
    // the maps that hold the components. It carries over between tests and has to be set to 0
    // before use.
    inline static int Destroyed = 0;
    int Created = 0;
    std::vector<bool> Records;
};

TEST_F(UserMapsTest, MapsAreMadeOnceByTheClassTheirAreaTypeChooses)
{
    UserMap* farm = Maps().Farm();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Maps().Farm(), farm);
    // An id without a map gives null through the index operator, so asking for it does not create
    // one.
    EXPECT_EQ(Maps()[12345], nullptr);

    LogRecord log;
    // Area 201 comes with an empty record and still gets its map. Area 4242 has a row of its own,
    // yet no map is made for it.
    Apply(R"("maps":{"101":{"map":[[5,100,1,2]]},"201":{},"4242":{"map":[[5,100]]}})");

    ASSERT_NE(Maps()[STORY_AREA], nullptr);
    EXPECT_EQ(typeid(*Maps()[STORY_AREA]), typeid(UserMapStory));
    EXPECT_EQ(typeid(*Maps()[PARTY_AREA]), typeid(UserMapParty));
    EXPECT_EQ(typeid(*farm), typeid(UserMap));
    EXPECT_NE((*Maps()[STORY_AREA])[5], nullptr);
    // The three are the farm from the start of the test and areas 101 and 201 from the record.
    EXPECT_EQ(Maps().Maps().size(), 3u) << "an area the catalogue lacks is skipped";
}

TEST_F(UserMapsTest, ExpansionsOpenKnownIdsAndAnnounceEveryTime)
{
    int announced = 0;
    EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapExpansionsUpdate>(
        &announced, [&](const MapEvents::UserMapExpansionsUpdate&) { ++announced; }));
    LogRecord log;

    // Of the two ids, 3 is opened and 7 is logged as undefined. The empty list that follows does
    // not close 3 again, which is why one expansion is still open at the end.
    Apply(R"("expns":[3,7])");
    Apply(R"("expns":[])");
    Apply(R"("items":{})");

    EXPECT_TRUE(Maps().Expansions().at(3)->IsAvailable);
    EXPECT_FALSE(Maps().Expansions().at(4)->IsAvailable);
    EXPECT_EQ(Maps().ExpansionsAvailable(), 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Expansion is undefined 7"});
    EXPECT_EQ(announced, 2) << "an empty list announces too, an absent one does not";
}

TEST_F(UserMapsTest, SpeedUpHouseRecordsAreKeyedByEntityId)
{
    // A map row reads object id, entity id, then the position, so this places object 40 of entity
    // 130. The "suh" key 40 is the object's id and therefore matches nothing.
    Apply(R"("maps":{"1":{"map":[[40,130,1,1]]}},"suh":{"40":{"s":3}})");
    auto pump = std::dynamic_pointer_cast<UserMapObjectSpeedUpHouse>((*Maps().Farm())[40]);
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->MaxCount, 0) << "an object id finds no house";

    Apply(R"("suh":{"130":{"s":3}})");
    EXPECT_EQ(pump->MaxCount, 3);
}

TEST_F(UserMapsTest, AWellKnownBuildingIsLookedUpAgainOnceRemoved)
{
    EXPECT_EQ(Maps().Pump(), nullptr);
    Apply(R"("maps":{"1":{"map":[[40,130,1,1]]}})");
    auto first = Maps().Pump();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Maps().Pump(), first);

    // A row with a negative id removes that object. The old pump goes and a new one of the same
    // entity arrives in one record, so a lookup that held on to its first answer would still
    // return object 40.
    Apply(R"("maps":{"1":{"map":[[-40,130],[41,130,2,2]]}})");
    auto second = Maps().Pump();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Id, 41) << "the removed pump is not kept";

    Apply(R"("maps":{"1":{"map":[[-41,130]]}})");
    EXPECT_EQ(Maps().Pump(), nullptr);
}

// The scene may still hold an object it shows after the model has put it away.
TEST_F(UserMapsTest, AWellKnownBuildingPutIntoTheStoreIsNoLongerFound)
{
    Apply(R"("maps":{"1":{"map":[[50,180,1,1]]}})");
    // This pointer keeps the airship alive through ToStore. The null further down therefore comes
    // from the lookup noticing that the object left the map, not from the object having been
    // freed.
    auto airship = Maps().Airship();
    ASSERT_NE(airship, nullptr);

    Farm().ToStore(*airship);

    EXPECT_EQ(Maps().Airship(), nullptr);
    EXPECT_EQ(Game::User->Store->GetEntityCount(*EntityOf(AIRSHIP)), 1);
}

TEST_F(UserMapsTest, LookupsFilterByAreaAndRepeatEntitiesNamedTwice)
{
    // Two benches, 5 on the farm and 7 in the zoo, and one fence on the farm. The same model id
    // thus has a different answer by area, and the fence has none in the zoo.
    Apply(R"("maps":{"1":{"map":[[5,100],[6,101]]},"999":{"map":[[7,100]]}})");

    EXPECT_EQ(Maps().GetMapObjectByEntityModelId("bench", UserMaps::ZOO)->Id, 7);
    EXPECT_EQ(Maps().GetMapObjectByEntityModelId("bench", UserMaps::ALL_AREAS)->Id, 5);
    EXPECT_EQ(Maps().GetMapObjectByEntityModelId("fence", UserMaps::ZOO), nullptr);
    const std::vector<std::shared_ptr<Entity>> twice = {EntityOf(BENCH), EntityOf(BENCH)};
    // The list is walked entry by entry without removing repeats: one farm bench named twice gives
    // 2, and two benches over all areas named twice give 4.
    EXPECT_EQ(Maps().GetAllMapObjects<UserMapObject>(&twice, UserMaps::FARM).size(), 2u);
    EXPECT_EQ(Maps().GetAllMapObjects<UserMapObject>(&twice, UserMaps::ALL_AREAS).size(), 4u);
    EXPECT_EQ(Maps().GetEntityCount(*EntityOf(BENCH)), 1);
    EXPECT_EQ(Maps().GetUserMapObject(std::string("decor"))->Id, 5);
}

TEST_F(UserMapsTest, ACatalogueRefreshGivesFarmAndZooObjectsTheNewRecord)
{
    Apply(R"("maps":{"1":{"map":[[5,100]]},"999":{"map":[[6,100]]},"101":{"map":[[7,100]]}})");
    auto old = EntityOf(BENCH);
    // The copy has the same contents as the old record, so the checks below can tell the two apart
    // by pointer alone. It goes into the catalogue under the same id before the event is sent,
    // because listeners look up what is there at that moment.
    auto renewed = std::make_shared<Entity>(*old);
    (*Game::Static->Entities->All)[BENCH] = renewed;

    EventController::TriggerEvent(GameEvents::StaticEntitiesUpdated());

    EXPECT_EQ((*Maps().Farm())[5]->Entity, renewed);
    EXPECT_EQ((*Maps().Zoo())[6]->Entity, renewed);
    EXPECT_EQ((*Maps()[STORY_AREA])[7]->Entity, old);
}

TEST_F(UserMapsTest, TheStoreSectionAndDisposeReachEveryMap)
{
    Apply(R"("store":{"100":2})");
    EXPECT_EQ(Game::User->Store->All(), (std::map<int, int>{{BENCH, 2}}));

    std::vector<CountingMapComponent*> components;
    for (int area : {UserMaps::FARM, UserMaps::ZOO, STORY_AREA}) {
        // The map owns the component; the test keeps a bare pointer, which is good until the maps
        // are disposed of.
        components.push_back(&Maps()[area]->AddMapComponent<CountingMapComponent>());
    }
    // An empty record for the farm still reaches its component as a record, hence one true entry
    // rather than none.
    Apply(R"("maps":{"1":{}})");
    EXPECT_EQ(components[0]->Records, std::vector<bool>{true});
    EXPECT_TRUE(components[1]->Records.empty()) << "a map the section does not name is not updated";

    // Adding the class a second time hands back the component already there and does not run
    // Create again.
    EXPECT_EQ(&Maps().Farm()->AddMapComponent<CountingMapComponent>(), components[0]) << "one per class";
    EXPECT_EQ(components[0]->Created, 1);
    CountingMapComponent::Destroyed = 0;
    Maps().Dispose();
    // One for the farm, one for the zoo and one for the story area. From here the bare pointers in
    // the list must not be followed.
    EXPECT_EQ(CountingMapComponent::Destroyed, 3);
    EXPECT_TRUE(Maps().Maps().empty());
}

} // namespace
