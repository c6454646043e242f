/*
 * Pins down which class and which components the map factory gives an object on story, party and
 * ordinary maps. Entity records either go straight into Factory().OfEntity or are named by server
 * rows passed to UserMap::Update, which on the story map looks them up in the location's own
 * catalogue. Results are compared by exact type and by the ordered list of component names. The
 * maps are reached through the global Game::User, and whatever a test adds to one must be there
 * before the factory or Update reads it.
 */
#include "game/GameLoopFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Static/Entities/EntityParty.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapPartyEntitiesStatic.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/Components/UserMapObjectDecorRewardComponent.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/Components/UserMapObjectInteractionComponent.h"
#include "User/Map/Components/UserMapObjectNPCComponent.h"
#include "User/Map/Components/UserMapObjectScaleComponent.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

class UserMapStoryFactoryTest : public test::MapFixture {
protected:
    static UserMap& MapOf(int areaId) { return *(*Game::User->Maps)[areaId]; }

    // Fills in just the fields the cases vary. Slots default to 0; the one case that passes 2 is
    // also the one that expects a production component.
    template <class T>
    static std::shared_ptr<T> EntityOfType(int id, const std::string& type, int contractSlots = 0)
    {
        auto entity = std::make_shared<T>();
        entity->Id = id;
        entity->Type = type;
        entity->ContractSlots = contractSlots;
        return entity;
    }

    // Names come back in the order the object stores its components, so comparing the vectors
    // checks order as well as presence.
    static std::vector<std::string> ComponentNames(const UserMapObject& object)
    {
        std::vector<std::string> names;
        for (const auto& component : object.GetAllUserMapComponents()) {
            names.push_back(component->ComponentName());
        }
        return names;
    }
};

TEST_F(UserMapStoryFactoryTest, StoryAndPartyEntitiesGetTheComponentsOfTheirKindInOrder)
{
    struct Case {
        const char* Name;
        int AreaId;
        std::shared_ptr<Entity> Record;
        std::vector<std::string> Components;
    };
    // The story rows all end with energy and then scale, while no party row has energy. The same
    // type can differ by area: an "interaction" gets an interaction component on the story map but
    // only a scale on the party map.
    const std::vector<Case> cases = {
        {"story npc with two contract slots", STORY_AREA, EntityOfType<EntityStory>(1, "npc", 2),
            {"UserMapObjectStoryProductionComponent", "UserMapObjectNPCComponent", "UserMapObjectEnergyComponent",
                "UserMapObjectScaleComponent"}},
        {"story interaction", STORY_AREA, EntityOfType<EntityStory>(2, "interaction"),
            {"UserMapObjectInteractionComponent", "UserMapObjectEnergyComponent", "UserMapObjectScaleComponent"}},
        {"story obstacle", STORY_AREA, EntityOfType<EntityStory>(3, "container"),
            {"UserMapObjectEnergyComponent", "UserMapObjectScaleComponent"}},
        {"party guest", PARTY_AREA, EntityOfType<EntityParty>(4, "party_guest"),
            {"UserMapObjectNPCComponent", "UserMapObjectScaleComponent"}},
        {"party npc", PARTY_AREA, EntityOfType<EntityParty>(5, "npc"),
            {"UserMapObjectNPCComponent", "UserMapObjectScaleComponent"}},
        {"party interaction", PARTY_AREA, EntityOfType<EntityParty>(6, "interaction"),
            {"UserMapObjectScaleComponent"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        UserMap& map = MapOf(item.AreaId);
        auto object = map.Factory().OfEntity(9, item.Record);
        ASSERT_NE(object, nullptr);
        // typeid of the dereferenced pointer is the dynamic type, so a plain UserMapObject or a
        // further subclass fails here.
        EXPECT_EQ(typeid(*object), typeid(UserMapStoryObject));
        EXPECT_EQ(object->UserMap, &map);
        EXPECT_EQ(ComponentNames(*object), item.Components);
    }
}

// A record that is neither a story nor a party one becomes a plain UserMapObject without energy,
// even on these maps, and a null record gives null instead of an object.
TEST_F(UserMapStoryFactoryTest, OtherEntitiesGoToTheBaseTable)
{
    for (int areaId : {STORY_AREA, PARTY_AREA}) {
        SCOPED_TRACE(areaId);
        auto gate = MapOf(areaId).Factory().OfEntity(9, EntityOf(GATE));
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(typeid(*gate), typeid(UserMapObject));
        EXPECT_FALSE(gate->HasUserMapComponent<UserMapObjectEnergyComponent>());
        EXPECT_EQ(MapOf(areaId).Factory().OfEntity(9, nullptr), nullptr);
    }
}

TEST_F(UserMapStoryFactoryTest, RowsAreReadFromTheLocationsOwnCatalogue)
{
    // The entity has to be registered before Update runs, or row 3 would find no entity 500 and
    // make nothing.
    auto& entities = *MapOf(STORY_AREA).AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All;
    entities[500] = EntityOfType<EntityStory>(500, "container");
    LogRecord log;

    // A row reads as id, entity, x, y and rotation, so [3, 500, 6, 7, 1] is object 3 of entity
    // 500, rotated, at cell 6,7.
    ServerUserMap record = MapRecord(R"({"map": [[3, 500, 6, 7, 1], [4, 100, 1, 1]]})");
    MapOf(STORY_AREA).Update(&record);

    auto made = MapOf(STORY_AREA)[3];
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(typeid(*made), typeid(UserMapStoryObject));
    EXPECT_EQ(made->Position(), (UserMapObject::Cell{6, 7}));
    EXPECT_TRUE(made->IsRotated);
    // The bench is in the main catalogue only.
    EXPECT_EQ(MapOf(STORY_AREA)[4], nullptr);
    // The story map reports the missing entity as an error, where the farm in UserMapTest logs the
    // same text as a warning.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Undefined Entity id = 100 for object=4"});
}

TEST_F(UserMapStoryFactoryTest, APlainObjectWithADecorRewardGetsItsComponent)
{
    // The reward is kept on the map under object id 12 before any such object exists. OfEntity
    // finds it by the id it is given, so the same fence entity gets the component as 12 but not as
    // 13.
    ServerUserMap record = MapRecord(R"({"decor_reward": {"12": {"tm": 0, "max": 3, "rwrd": [{"id": 1, "cnt": 5}]}}})");
    Farm().Update(&record);
    auto rewarded = Farm().Factory().OfEntity(12, EntityOf(FENCE));
    auto plain = Farm().Factory().OfEntity(13, EntityOf(FENCE));
    ASSERT_NE(rewarded->GetUserMapComponent<UserMapObjectDecorRewardComponent>(), nullptr);
    // The component must hand out the very record the map keeps, not an equal copy.
    EXPECT_EQ(rewarded->GetUserMapComponent<UserMapObjectDecorRewardComponent>()->UserDecorReward(),
        Farm().MapDecorRewards.GetDecorReward(12));
    EXPECT_FALSE(plain->HasUserMapComponent<UserMapObjectDecorRewardComponent>());
}

} // namespace
