// The estate factory: the components each estate entity type gets, in order,
// the bound object, the farm editor's depth component, other entities handed
// to the base table, and rows found in the estate's own catalogue.

#include "game/User/Estate/EstateFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "User/Map/Components/StaticComponents/UserMapEstateEntitiesStatic.h"
#include "User/Map/Components/UserMapBindObjectComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Checks what the estate's object factory builds from an entity or from a server row. The names of
// an object's components are compared as ordered lists, so an extra, missing or moved component
// fails a test. Binding is tested across two maps: the estate object is made on Estate() and its
// target stands on Farm(). The editor case changes the global game type for a moment and puts it
// back. Rows carry just an entity number, so the catalogue must hold that entity before
// OfServerData is called.
class UserMapEstateFactoryTest : public test::EstateFixture {
protected:
    static std::vector<std::string> ComponentNames(const UserMapObject& object)
    {
        std::vector<std::string> names;
        for (const auto& component : object.GetAllUserMapComponents()) {
            names.push_back(component->ComponentName());
        }
        return names;
    }
};

TEST_F(UserMapEstateFactoryTest, EachEstateTypeGetsItsComponentsInOrderAndAlwaysAScale)
{
    struct Case {
        const char* Type;
        std::vector<std::string> Components;
    };
    const std::vector<Case> cases = {
        {"npc", {"UserMapEstateNPCComponent", "UserMapObjectScaleComponent"}},
        {"region_point", {"UserMapEstateRegionComponent", "UserMapObjectScaleComponent"}},
        {"bubble", {"UserMapEstateBubbleComponent", "UserMapObjectScaleComponent"}},
        {"interaction", {"UserMapObjectInteractionComponent", "UserEstateSkinComponent", "UserMapObjectScaleComponent"}},
        {"estate", {"UserEstateSkinComponent", "UserMapObjectScaleComponent"}},
        {"wall", {"UserEstateSkinComponent", "UserMapObjectScaleComponent"}},
        {"floor", {"UserEstateSkinComponent", "UserMapObjectScaleComponent"}},
        {"order_board", {"UserMapObjectScaleComponent"}},
    };
    for (const Case& c : cases) {
        auto object = Estate().Factory().OfEntity(40, EstateEntity(40, c.Type));
        // A null object ends the test here, before the next line dereferences it.
        ASSERT_NE(std::dynamic_pointer_cast<UserMapObjectEstate>(object), nullptr) << c.Type;
        EXPECT_EQ(ComponentNames(*object), c.Components) << c.Type;
    }
}

TEST_F(UserMapEstateFactoryTest, ABoundEntityIsBoundToThatObjectOfThePlayersMapFirst)
{
    auto bench = Farm().Factory().OfEntity(77, EntityOf(BENCH));
    // The bench has to stand in the farm map under 77, the number after the colon in "1:77", for
    // the binding to find it.
    Farm().SetMapObject(77, bench);
    auto entity = EstateEntity(41, "floor");
    entity->BindObjectId = "1:77";
    auto object = Estate().Factory().OfEntity(41, entity);
    EXPECT_EQ(ComponentNames(*object).front(), "UserMapBindObjectComponent");
    EXPECT_EQ(object->GetUserMapComponent<UserMapBindObjectComponent>()->UserMapObject(), bench);

    // The same entity is reused with a number that no farm object has. The component is still
    // added, since its pointer is dereferenced below; just the object it is bound to comes back
    // null.
    entity->BindObjectId = "1:78";
    EXPECT_EQ(Estate().Factory().OfEntity(42, entity)->GetUserMapComponent<UserMapBindObjectComponent>()->UserMapObject(),
        nullptr) << "no such object: bound to none";
}

TEST_F(UserMapEstateFactoryTest, TheFarmEditorAddsTheDepthComponentLast)
{
    // The game type is global state, so the earlier value is kept and put back as soon as the
    // object is built, ahead of the check.
    const GameTypeEnum before = BuildSettings::GameType();
    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    auto object = Estate().Factory().OfEntity(40, EstateEntity(40, "wall"));
    BuildSettings::SetGameType(before);
    EXPECT_EQ(ComponentNames(*object),
        (std::vector<std::string>{"UserEstateSkinComponent", "UserMapObjectScaleComponent", "UserMapObjectZIndexComponent"}));
}

TEST_F(UserMapEstateFactoryTest, OtherEntitiesGoToTheBaseTableAndRowsComeFromTheEstatesCatalogue)
{
    auto bench = Estate().Factory().OfEntity(43, EntityOf(BENCH));
    ASSERT_NE(bench, nullptr);
    // typeid compares the exact dynamic type. A dynamic_cast to UserMapObject would also accept an
    // object of a derived class.
    EXPECT_EQ(typeid(*bench), typeid(UserMapObject));
    EXPECT_EQ(Estate().Factory().OfEntity(44, nullptr), nullptr);

    Estate().AddMapComponent<UserMapEstateEntitiesStatic>().Entities.All->insert_or_assign(50, EstateEntity(50, "bubble"));
    // The row reads as object 45 of entity 50 at cell 3, 4, with the last 1 as the rotated flag.
    auto made = Estate().Factory().OfServerData({45, 50, 3, 4, 1});
    ASSERT_NE(std::dynamic_pointer_cast<UserMapObjectEstate>(made), nullptr);
    EXPECT_EQ(made->Position(), (UserMapObject::Cell{3, 4}));
    EXPECT_TRUE(made->IsRotated);
    // The bench could be made above because its entity was handed over directly; a row has to find
    // it by number.
    EXPECT_EQ(Estate().Factory().OfServerData({46, BENCH, 0, 0, 0}), nullptr) << "not in the estate's catalogue";
}

} // namespace
