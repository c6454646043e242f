// The story and party factories: the behaviour each story object gets by the
// first matching rule, the lock of cleared objects that stay, the clouds over
// the island's objects, and the editor map, where nothing is locked.

#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectNoContentContentComponent.h"
#include "Map/Components/MapObjectPartyKitchenComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObjectPartyFactory.h"
#include "Map/MapObjectStoryFactory.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "User/Map/Components/UserMapObjectStoryProductionComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using StoryBehaviour = MapObjectStoryFactory::Behaviour;
using PartyBehaviour = MapObjectPartyFactory::Behaviour;

// The rules are tested in two ways. BehaviourOf is asked directly, with the editor map given as a
// flag, and Create is run on a loaded island, after which the components on the new object show
// what was attached. The second way switches the kind of the loaded map with SetUserMap to compare
// island and editor.
class MapObjectStoryFactoryTest : public test::IslandSceneFixture {
protected:
    // The entity's id serves as the object's id too, so a model of story 900 is object 900.
    // Objects put down with Place have ids of their own, such as 1 for "[1,900,6,6]".
    static std::shared_ptr<UserMapStoryObject> Model(const std::shared_ptr<EntityStory>& entity)
    {
        return std::make_shared<UserMapStoryObject>(entity->Id, entity, &Island());
    }

    // False means either no lock component at all or one without this key; the two are not told
    // apart.
    static bool Locked(const MapObject& object, const char* key)
    {
        const auto* locks = object.GetMapComponent<MapObjectLockKeysComponent>();
        return locks != nullptr && locks->HasKey(key);
    }
};

TEST_F(MapObjectStoryFactoryTest, AStoryObjectGetsTheBehaviourOfTheFirstMatchingRule)
{
    struct Case {
        const char* Type;
        bool InItems;
        int Energy;
        bool Produces;
        bool OnEditorMap;
        StoryBehaviour Expected;
    };
    // Rows that fit several rules fix their order. The dynamite has items just like the obstacle
    // that becomes a Locker, yet stays Dynamite; the obstacle with energy 0 is Jungle although it
    // produces; the plane produces too and is still Plane. The last three rows are one house with
    // energy -1, where production gives Production, its absence Static, and the editor map None.
    const std::vector<Case> cases = {
        {"dynamite", true, 5, false, false, StoryBehaviour::Dynamite},
        {"container", true, 5, false, false, StoryBehaviour::LockerContainer},
        {"obstacle", true, 5, false, false, StoryBehaviour::Locker},
        {"container", false, 5, false, false, StoryBehaviour::Container},
        {"obstacle", false, 0, true, false, StoryBehaviour::Jungle},
        {"plane", false, -1, true, false, StoryBehaviour::Plane},
        {"house", false, -1, true, false, StoryBehaviour::Production},
        {"house", false, -1, false, false, StoryBehaviour::Static},
        {"house", false, -1, false, true, StoryBehaviour::None},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(std::string(item.Type) + (item.InItems ? " with items" : "") + " energy " + std::to_string(item.Energy));
        auto entity = DefineStory(900, item.Type);
        entity->EnergyCount = item.Energy;
        if (item.InItems) {
            entity->InItems1 = {{MILK, 1}};
        }
        auto model = Model(entity);
        // Production is read from a component on the model, not from the entity, so it has to be
        // attached before the behaviour is asked for.
        if (item.Produces) {
            model->AddUserMapComponent<UserMapObjectStoryProductionComponent>();
        }
        EXPECT_EQ(MapObjectStoryFactory::BehaviourOf(*model, item.OnEditorMap), item.Expected);
    }
}

TEST_F(MapObjectStoryFactoryTest, APartyObjectOfNoStationIsStaticButOnTheEditorMap)
{
    struct Case {
        const char* Type;
        bool OnEditorMap;
        PartyBehaviour Expected;
    };
    // The match is case-sensitive: "party_dinner" is a Kitchen, while "party_Dinner" falls through
    // to Static. A known station keeps its behaviour on the editor map, as "party_premium" shows;
    // only the fallback changes there, from Static to None.
    const std::vector<Case> cases = {
        {"party_dinner", false, PartyBehaviour::Kitchen},
        {"party_bathiskaf", false, PartyBehaviour::Submarine},
        {"party_premium", true, PartyBehaviour::Premium},
        {"party_Dinner", false, PartyBehaviour::Static},
        {"tree", false, PartyBehaviour::Static},
        {"tree", true, PartyBehaviour::None},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Type);
        EXPECT_EQ(MapObjectPartyFactory::BehaviourOf(item.Type, item.OnEditorMap), item.Expected);
    }
}

TEST_F(MapObjectStoryFactoryTest, AClearedObjectThatStaysIsLockedAsRemovedButOnTheEditorMap)
{
    Place(Island(), "[1,900,6,6]");
    auto ruin = DefineStory(900, "obstacle");
    // The lock needs both halves: the entity says the object stays after clearing, and the model
    // below says it has been cleared.
    ruin->NotRemoveAfter = true;
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    auto model = Model(ruin);
    model->IsRemoved = true;
    MapBase& island = *Game::Map();

    // The factory is made while the map is an island and used again after the switch to the
    // editor. The different results show that the kind of map is looked up in each Create, not
    // stored at construction.
    MapObjectStoryFactory factory(island);
    MapObject* onIsland = factory.Create(model);
    ASSERT_NE(onIsland, nullptr);
    EXPECT_TRUE(Locked(*onIsland, MapObjectStoryFactory::REMOVED_LOCK));
    EXPECT_FALSE(Locked(*onIsland, MapObjectStoryFactory::STATIC_LOCK)) << "nothing else is attached";
    // The party factory puts on the same lock under the story factory's key, so code that looks
    // for the key need not know which factory made the object.
    MapObjectPartyFactory party(island);
    EXPECT_TRUE(Locked(*party.Create(model), MapObjectStoryFactory::REMOVED_LOCK));

    // Changes only the kind; the user map and the scene's map object stay the same.
    island.SetUserMap(Island(), MapKind::MapFarmEditor);
    MapObject* onEditor = factory.Create(model);
    EXPECT_FALSE(Locked(*onEditor, MapObjectStoryFactory::REMOVED_LOCK));
    EXPECT_FALSE(Locked(*onEditor, MapObjectStoryFactory::STATIC_LOCK));
    EXPECT_EQ(onEditor->GetMapComponent<MapObjectUnderCloudComponent>(), nullptr) << "the editor shows every object";
    // Gives the map back the kind it was loaded with before the fixture is torn down.
    island.SetUserMap(Island(), MapKind::MapIsland);
}

TEST_F(MapObjectStoryFactoryTest, IslandObjectsWaitUnderTheCloudsButParticlesThePlayerAndPlanes)
{
    DefineStory(900, "obstacle");
    DefineStory(901, "particles");
    auto plane = DefineStory(902, "plane");
    // With energy -1 and no items this is the entity that the rules above turn into a Plane.
    plane->EnergyCount = -1;
    // Only the obstacle and the particles are placed, so the map's own load builds them. The plane
    // is built by hand further down.
    Place(Island(), "[1,900,6,6],[2,901,8,8]");
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    // GetStoryObject is reached through MapIsland. The cast to a reference throws if the loaded
    // map is of another class, which ends the test there.
    auto& island = dynamic_cast<MapIsland&>(*Game::Map());

    EXPECT_NE(island.GetStoryObject(*Island()[1])->GetMapComponent<MapObjectUnderCloudComponent>(), nullptr);
    EXPECT_EQ(island.GetStoryObject(*Island()[2])->GetMapComponent<MapObjectUnderCloudComponent>(), nullptr);
    MapObjectStoryFactory factory(island);
    EXPECT_EQ(factory.Create(Model(plane))->GetMapComponent<MapObjectUnderCloudComponent>(), nullptr)
        << "a plane is not hidden by its factory";
    EXPECT_EQ(island.Player->GetMapComponent<MapObjectUnderCloudComponent>(), nullptr);
    EXPECT_EQ(island.GetStoryObject(*Island()[1])->SceneClass, "MapObjectStory");
}

TEST_F(MapObjectStoryFactoryTest, OnlyTheEditorMapMarksAnObjectWithoutArtAndTheMarkStandsInForAPartyStation)
{
    // The type alone would make this a Kitchen, so one entity tests both the mark and the station
    // it replaces.
    auto bare = DefineStory(900, "party_dinner");
    bare->NoContent = true;
    auto drawn = DefineStory(901, "obstacle");
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapBase& island = *Game::Map();
    MapObjectStoryFactory story(island);
    MapObjectPartyFactory party(island);
    // Both helpers answer false for a null object, so a false result alone does not prove that one
    // was created. For each party object a true check on the same pointer settles that.
    const auto marked = [](const MapObject* object) {
        return object != nullptr && object->GetMapComponent<MapObjectNoContentContentComponent>() != nullptr;
    };
    const auto kitchen = [](const MapObject* object) {
        return object != nullptr && object->GetMapComponent<MapObjectPartyKitchenComponent>() != nullptr;
    };

    EXPECT_FALSE(marked(story.Create(Model(bare)))) << "a player's island shows no editor marks";
    const MapObject* onParty = party.Create(Model(bare));
    EXPECT_FALSE(marked(onParty));
    EXPECT_TRUE(kitchen(onParty));
    island.SetUserMap(Island(), MapKind::MapFarmEditor);
    EXPECT_TRUE(marked(story.Create(Model(bare))));
    const MapObject* onEditor = party.Create(Model(bare));
    EXPECT_TRUE(marked(onEditor));
    EXPECT_FALSE(kitchen(onEditor)) << "the arrow stands in for the station";
    // The control case: on the same editor map an entity that has art gets no mark, so the map's
    // kind is not enough by itself.
    EXPECT_FALSE(marked(story.Create(Model(drawn))));
    island.SetUserMap(Island(), MapKind::MapIsland);
}

} // namespace
