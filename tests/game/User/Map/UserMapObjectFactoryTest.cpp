/*
 * Checks what the map object factory makes from an entity or from a server row. The table tests
 * hand an entity to OfEntity and compare the exact dynamic type of the result, so a subclass of
 * the expected class fails too. Rows go through OfServerData, which looks the entity up by the id
 * in the row and gives null when there is none. The workers house tests go on with the object they
 * were given and change the items, the shop and the level that its price and upgrade checks depend
 * on.
 */
#include "game/User/Map/MapFixture.h"

#include "User/Map/Components/UMOChangeLocationComponent.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectHedgehogsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectHoneyFlower.h"
#include "User/Map/AnimalCollectors/UserMapObjectMushroomGlade.h"
#include "User/Map/AnimalCollectors/UserMapObjectPeanutBush.h"
#include "User/Map/AnimalCollectors/UserMapObjectSquirrelsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/Map/Production/UserMapObjectAttraction.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectHelicopterProduction.h"
#include "User/Map/Production/UserMapObjectMine.h"
#include "User/Map/Production/UserMapObjectOrangery.h"
#include "User/Map/Production/UserMapObjectPet.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectOrdersBoard.h"
#include "User/Map/UserMapObjectPresetRemovable.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMapObjectGrillBar.h"
#include "User/Map/UserMapObjectPlayer.h"
#include "User/Map/UserMapObjectWishDecor.h"
#include "User/Map/UserMapObjectWorkersHouse.h"
#include "User/Shop/UserShop.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Entities/EntityCote.h"
#include "Static/Entities/EntityField.h"
#include "Static/Entities/EntityHoneyFlower.h"
#include "Static/Entities/EntityMushroomGlade.h"
#include "Static/Entities/EntityPeanutBush.h"
#include "Static/Entities/EntityTruffelGlade.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityOrangery.h"
#include "Static/Entities/EntityShed.h"
#include "Static/Entities/EntitySilo.h"
#include "Static/Entities/EntityTree.h"
#include "Static/Entities/EntityWishDecor.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

class UserMapObjectFactoryTest : public test::MapFixture {};

// Each entity is turned into an object with the same id 7, and the class, the owner and the
// presence of the location component are checked together. The gate and the bench both give a
// plain UserMapObject, so only the component tells them apart.
TEST_F(UserMapObjectFactoryTest, TheEntityKindChoosesTheClassAndItsComponents)
{
    struct Case {
        int EntityId;
        // A type_info cannot be copied, so the case refers to it. The object behind typeid lives
        // until the program ends, which keeps the reference valid inside the table.
        const std::type_info& Class;
        bool LeadsElsewhere;
    };
    const std::vector<Case> cases = {
        {GATE, typeid(UserMapObject), true},
        {HOUSE, typeid(UserMapObjectWorkersHouse), false},
        {PUMP, typeid(UserMapObjectSpeedUpHouse), false},
        {GRILL, typeid(UserMapObjectGrillBar), false},
        {BENCH, typeid(UserMapObject), false},
    };
    for (const Case& item : cases) {
        // Names the entity id in a failure message, since the expectations below are the same
        // lines for every case.
        SCOPED_TRACE(item.EntityId);
        auto object = Farm().Factory().OfEntity(7, EntityOf(item.EntityId));
        ASSERT_NE(object, nullptr);
        // Dereferencing matters here: typeid of the object gives its dynamic class, while typeid
        // of the pointer would give the same pointer type in every case.
        EXPECT_EQ(typeid(*object), item.Class);
        EXPECT_EQ(object->Id, 7);
        EXPECT_EQ(object->UserMap, &Farm());
        EXPECT_EQ(object->HasUserMapComponent<UMOChangeLocationComponent>(), item.LeadsElsewhere);
    }
    // A second gate is made because the objects of the loop are gone by now. The lookup of its
    // component relies on what the first case has just checked, that a gate carries one.
    auto gate = Farm().Factory().OfEntity(8, EntityOf(GATE));
    const auto* location = gate->GetUserMapComponent<UMOChangeLocationComponent>();
    EXPECT_EQ(location->AreaId(), 999);
    EXPECT_TRUE(location->IsZoo());
    EXPECT_FALSE(location->IsStory());
}

// Model ids and types are tested before the entity classes they might also
// carry, and the subclasses of the production entity before it.
TEST_F(UserMapObjectFactoryTest, TheProductionKindsTakeTheFirstRowThatMatches)
{
    struct Case {
        const char* Name;
        std::shared_ptr<Entity> Made;
        const std::type_info& Class;
    };
    // Writes the model id and the type into the entity it is given and hands the same entity back,
    // so the caller's pointer sees the change as well. The type is overwritten even when it is
    // left out: a type set beforehand would become empty. The result is typed as the base class,
    // but the dynamic class that the factory looks at is kept.
    auto with = [](std::shared_ptr<Entity> entity, const std::string& modelId, const std::string& type = "") {
        entity->ModelId = modelId;
        entity->Type = type;
        return entity;
    };
    auto panda = std::make_shared<EntityProduction>();
    // The interface is what separates the two pet cases: this entity, typed "pet", becomes a
    // producing pet, while the "cat" entity has no interface set and becomes an ordinary pet.
    panda->Interface = "panda";
    auto preset = std::make_shared<Entity>();
    // The level map has to be created before a level can be inserted through the arrow below.
    preset->Levels.emplace();
    auto clearable = std::make_shared<EntityLevel>();
    clearable->Id = 1;
    // The list is present but empty. Having it is enough for the preset case to count as
    // clearable, even though it names no items.
    clearable->RemoveItems = std::vector<ItemCount>{};
    preset->Levels->insert_or_assign(1, clearable);
    auto carousel = std::make_shared<EntityProduction>();
    // The zoo flag alone turns a production entity into an attraction; the "carousel" model id has
    // no part in another case.
    carousel->CanPlaceInZoo = true;
    auto clearableWish = std::make_shared<EntityWishDecor>();
    clearableWish->Levels.emplace();
    // The wish decor, the grill bar and the plain preset share one level object. That works
    // because no case changes it, and it leaves the entity class and the model id as the
    // differences between them.
    clearableWish->Levels->insert_or_assign(1, clearable);
    auto clearableGrill = std::make_shared<Entity>();
    clearableGrill->Levels.emplace();
    clearableGrill->Levels->insert_or_assign(1, clearable);
    // Several rows come in pairs that pin down which test wins. "FishSlots" gives a fish slot for
    // a production entity but a field for a field entity, and the clearable level beats the model
    // id "grillbar" but loses to the wish decor. Near misses such as "mine" and "Helicopter" fall
    // through to the plain production class.
    const std::vector<Case> cases = {
        {"orders board", with(std::make_shared<EntityProduction>(), "CarOrders"), typeid(UserMapObjectOrdersBoard)},
        {"mine", with(std::make_shared<EntityProduction>(), "Mine"), typeid(UserMapObjectMine)},
        {"quarry", with(std::make_shared<EntityProduction>(), "career"), typeid(UserMapObjectMine)},
        {"mine is case-sensitive", with(std::make_shared<EntityProduction>(), "mine"), typeid(UserMapObjectProduction)},
        {"pen", with(std::make_shared<EntityCote>(), "cowshed"), typeid(UserMapObjectCote)},
        {"silo", with(std::make_shared<EntitySilo>(), "silo"), typeid(UserMapObjectSilo)},
        {"shed", with(std::make_shared<EntityShed>(), "shed"), typeid(UserMapObjectShed)},
        {"fish storage", with(std::make_shared<Entity>(), "FishStorage"), typeid(UserMapObjectFishStorage)},
        {"a field named fish slots stays a field", with(std::make_shared<EntityField>(), "FishSlots"),
            typeid(UserMapObjectField)},
        {"fish slots", with(std::make_shared<EntityProduction>(), "FishSlots"), typeid(UserMapObjectFishSlot)},
        {"fruit tree", with(std::make_shared<EntityTree>(), "apple"), typeid(UserMapObjectFruitTree)},
        {"orangery", with(std::make_shared<EntityOrangery>(), "orangery"), typeid(UserMapObjectOrangery)},
        {"producing pet", with(panda, "panda", "pet"), typeid(UserMapObjectProductionPet)},
        {"pet of another interface", with(std::make_shared<EntityProduction>(), "cat", "pet_house"),
            typeid(UserMapObjectPet)},
        {"preset to clear", with(preset, "stump"), typeid(UserMapObjectPresetRemovable)},
        {"a wish decor to clear stays a wish decor", with(clearableWish, "wish_tree", "wish_tree"),
            typeid(UserMapObjectWishDecor)},
        {"a grill bar to clear is cleared as a preset", with(clearableGrill, "grillbar"),
            typeid(UserMapObjectPresetRemovable)},
        {"hedgehogs' house", with(std::make_shared<EntityProduction>(), "HedgehogsHouse"),
            typeid(UserMapObjectHedgehogsHouse)},
        {"squirrels' house", with(std::make_shared<EntityProduction>(), "SquirrelsHouse"),
            typeid(UserMapObjectSquirrelsHouse)},
        {"dogs' house", with(std::make_shared<EntityProduction>(), "DogsHouse"),
            typeid(UserMapObjectAnimalCollectorHouse)},
        {"honey flower", with(std::make_shared<EntityHoneyFlower>(), "flower"), typeid(UserMapObjectHoneyFlower)},
        {"mushroom glade", with(std::make_shared<EntityMushroomGlade>(), "glade"), typeid(UserMapObjectMushroomGlade)},
        {"peanut bush", with(std::make_shared<EntityPeanutBush>(), "peanut"), typeid(UserMapObjectPeanutBush)},
        {"truffle glade", with(std::make_shared<EntityTruffelGlade>(), "truffle"), typeid(UserMapObjectTruffelGlade)},
        {"zoo attraction", with(carousel, "carousel"), typeid(UserMapObjectAttraction)},
        {"helicopter pad", with(std::make_shared<EntityProduction>(), "object_helicopter_estate", "helicopter"),
            typeid(UserMapObjectHelicopterProduction)},
        {"a workers house of the helicopter type stays a workers house",
            with(std::make_shared<EntityWorkerHouse>(), "workers", "helicopter"), typeid(UserMapObjectWorkersHouse)},
        {"helicopter is case-sensitive", with(std::make_shared<EntityProduction>(), "pad", "Helicopter"),
            typeid(UserMapObjectProduction)},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        auto object = Farm().Factory().OfEntity(7, item.Made);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(typeid(*object), item.Class);
    }
}

TEST_F(UserMapObjectFactoryTest, MissingEntitiesMakeNothingAndAreLogged)
{
    // The recorder has to exist before the calls below, as it is asked afterwards for the lines
    // they logged.
    LogRecord log;
    EXPECT_EQ(Farm().Factory().OfEntity(7, nullptr), nullptr);
    // The first number is the object's id and the second its entity's id, as the warning shows:
    // entity 999 for object 9.
    EXPECT_EQ(Farm().Factory().OfServerData({9, 999, 1, 1}), nullptr);
    // A row that ends before the entity id also makes nothing, but it adds no error or warning:
    // the lists below hold one line each, from the two calls before.
    EXPECT_EQ(Farm().Factory().OfServerData({9}), nullptr);

    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Not founded story entity by id 7"});
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Undefined Entity id = 999 for object=9"});
}

// The object must give back the row it was made from, number by number. The negative id -12 is
// kept as it is, sign included.
TEST_F(UserMapObjectFactoryTest, ARowIsAppliedToTheObjectItMakes)
{
    auto object = Farm().Factory().OfServerData({-12, BENCH, 3, 4, 1});
    ASSERT_NE(object, nullptr);
    // The parentheses around the expected row are needed, because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(object->GetBaseData(), (UserMapObject::MapRow{-12, BENCH, 3, 4, 1}));
}

TEST_F(UserMapObjectFactoryTest, TheWorkersHouseStartsAtItsMinimumLevelAndClampsItsNeeds)
{
    // The cast gives null for any other class, so the check that follows also covers the factory's
    // choice.
    auto house = std::dynamic_pointer_cast<UserMapObjectWorkersHouse>(Farm().Factory().OfEntity(7, EntityOf(HOUSE)));
    ASSERT_NE(house, nullptr);
    // Seven eggs are more than the five the next level asks for, and no experience is given. The
    // needs below are therefore 0 eggs instead of -2, and 1 experience.
    Items().AddItems({ItemCount(EGG, 7)}, 1);

    EXPECT_EQ(house->Level->Id, 1);
    EXPECT_FALSE(house->IsMaxed());
    EXPECT_FALSE(house->CanUpgradeByLevel()) << "the player is at level 1, the next level needs 2";
    const std::vector<ItemCount> needs = house->TotalNeedItems();
    ASSERT_EQ(needs.size(), 2u);
    EXPECT_EQ(needs[0].Count, 0) << "eggs held beyond the need give no negative count";
    EXPECT_EQ(needs[1].Count, 1);

    // Level 2 is the last one, so after this step there is no next level: the house needs nothing
    // and has no entity to show for it.
    house->SetLevel(house->NextLevel());
    EXPECT_TRUE(house->IsMaxed());
    EXPECT_TRUE(house->TotalNeedItems().empty());
    EXPECT_EQ(house->GetEntityByNextLevel(), nullptr);
}

// Eggs sell at 1.5 crystals and experience at 2: the price of the next level is
// what the player still lacks, and eggs held beyond the need must not pay for
// the experience that is missing.
TEST_F(UserMapObjectFactoryTest, TheWorkersHouseIsPricedByWhatItsNextLevelLacks)
{
    struct Case {
        const char* Name;
        int Eggs;
        int Exp;
        bool WithShop;
        int Price;
        bool CanUpgrade;
    };
    // The next level needs 5 eggs and 1 experience. With 2 eggs held, 3 are missing at 1.5 each,
    // and 4.5 is rounded up to 5. With 9 eggs and no experience only the experience is paid for,
    // which makes 2. When something is missing and there is no shop to price it, the result is -1,
    // so a caller must not read it as an amount.
    const std::vector<Case> cases = {
        {"everything held", 7, 1, true, 0, true},
        {"spare eggs do not buy the experience", 9, 0, true, 2, false},
        {"three eggs short", 2, 1, true, 5, false},
        {"nothing sells the experience", 7, 0, false, -1, false},
    };
    auto house = std::dynamic_pointer_cast<UserMapObjectWorkersHouse>(Farm().Factory().OfEntity(7, EntityOf(HOUSE)));
    ASSERT_NE(house, nullptr);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // A new shop for each case keeps the offers of the case before from pricing this one.
        Game::User->Shop = item.WithShop ? std::make_shared<UserShop>() : nullptr;
        int offerId = 1;
        // Both prices are written as doubles because the pairs in a braced list must have one
        // common type.
        for (auto [itemId, price] : {std::pair{EGG, 1.5}, std::pair{EXP, 2.0}}) {
            if (Game::User->Shop == nullptr) {
                break;
            }
            ServerShopItem offer;
            offer.ItemId = itemId;
            offer.Count = 1;
            offer.Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(CRYSTALS), price)};
            // The offers get ids 1 and 2; under a shared id the second would take the place of the
            // first.
            Game::User->Shop->UpdateShopItem(offerId++, offer);
        }
        // Set replaces the amount held, where AddItems would pile the cases on top of each other.
        Items().Set(*Game::Static->Items->Get(EGG), 1, item.Eggs);
        Items().Set(*Game::Static->Items->Get(EXP), 1, item.Exp);

        EXPECT_EQ(house->TotalPrice(), item.Price);
        EXPECT_EQ(house->CanUpgradeByItems(), item.CanUpgrade);
    }
    // At the last level the list of needs is empty, yet this must not count as having everything:
    // the answer is false because there is no next level.
    house->SetLevel(house->NextLevel());
    EXPECT_FALSE(house->CanUpgradeByItems()) << "at the last level";
}

TEST_F(UserMapObjectFactoryTest, ThePlayerObjectShowsThePlayerEntity)
{
    Load({{"entity.json", R"({"decor": {"170": {"id": 170, "#id": "P_MAN", "lvls": {"1": {}}}}})"}});
    // The bench's entity is passed in on purpose. The player object does not keep it and shows
    // entity 170 instead, the one loaded above with the text id P_MAN.
    UserMapObjectPlayer player(3, EntityOf(BENCH), &Farm());
    EXPECT_EQ(player.Entity, EntityOf(170));
}

} // namespace
