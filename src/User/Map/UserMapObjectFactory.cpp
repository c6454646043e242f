/*
 * Turns a map row or a catalogue entity into a ready map object. OfServerData looks the entity up
 * through FindEntity, has OfEntity construct the object and then applies the row with UpdateBase.
 * OfEntity walks FACTORY_KINDS, whose rows pair a test with a maker; an entity that no row claims
 * becomes a plain UserMapObject. The tests mix type, model id and C++ class, so one entity can
 * satisfy several, and moving a row can change the class it gets. FindEntity and OfEntity are
 * virtual, so a derived factory can replace either step.
 */
#include "User/Map/UserMapObjectFactory.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCote.h"
#include "Static/Entities/EntityField.h"
#include "Static/Entities/EntityHoneyFlower.h"
#include "Static/Entities/EntityMushroomGlade.h"
#include "Static/Entities/EntityPeanutBush.h"
#include "Static/Entities/EntityOrangery.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityShed.h"
#include "Static/Entities/EntitySilo.h"
#include "Static/Entities/EntityTree.h"
#include "Static/Entities/EntityTruffelGlade.h"
#include "Static/Entities/EntityType.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Entities/EntityWishDecor.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/StaticData.h"
#include "User/Map/Components/UMOChangeLocationComponent.h"
#include "User/Map/Components/UserMapObjectDecorRewardComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectHedgehogsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "User/Map/AnimalCollectors/UserMapObjectHoneyFlower.h"
#include "User/Map/AnimalCollectors/UserMapObjectMushroomGlade.h"
#include "User/Map/AnimalCollectors/UserMapObjectPeanutBush.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/Map/AnimalCollectors/UserMapObjectSquirrelsHouse.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectField.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectHelicopterProduction.h"
#include "User/Map/Production/UserMapObjectMine.h"
#include "User/Map/Production/UserMapObjectOrangery.h"
#include "User/Map/Production/UserMapObjectPet.h"
#include "User/Map/Production/UserMapObjectAttraction.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectGrillBar.h"
#include "User/Map/UserMapObjectOrdersBoard.h"
#include "User/Map/UserMapObjectPresetRemovable.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectWishDecor.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMapObjectWorkersHouse.h"

#include "engine/core/Log.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using ObjectPtr = std::shared_ptr<UserMapObject>;

// One kind of map object: which entities it is made for and how.
struct FactoryKind {
    // Plain function pointers, so a lambda used here cannot capture. The table's array has a fixed
    // size: a size larger than its rows would leave null pointers, and OfEntity calls them without
    // a check.
    bool (*Test)(const Entity& entity);
    ObjectPtr (*Make)(int id, const std::shared_ptr<Entity>& entity, UserMap* map);
};

template <class T>
ObjectPtr MakeKind(int id, const std::shared_ptr<Entity>& entity, UserMap* map)
{
    // Shared ownership must exist from the start: storage objects later call shared_from_this,
    // which throws when no shared_ptr owns them.
    return std::make_shared<T>(id, entity, map);
}

// Also holds for classes derived from E, so a row for a derived entity class must stand before the
// row for its base.
template <class E>
bool IsEntityOf(const Entity& entity)
{
    return dynamic_cast<const E*>(&entity) != nullptr;
}

ObjectPtr MakeLocationObject(int id, const std::shared_ptr<Entity>& entity, UserMap* map)
{
    auto object = std::make_shared<UserMapObject>(id, entity, map);
    // This component is what sets a location object apart; it has no class of its own.
    object->AddUserMapComponent<UMOChangeLocationComponent>();
    return object;
}

ObjectPtr MakePet(int id, const std::shared_ptr<Entity>& entity, UserMap* map)
{
    // The row selects by entity type, so the entity need not be an EntityProduction; the cast then
    // gives null and the ordinary pet class is used. The row stands before the EntityProduction
    // one, so a pet that is also a production entity does not reach MakeProduction.
    auto production = std::dynamic_pointer_cast<EntityProduction>(entity);
    if (production != nullptr && production->Interface == "panda") {
        return std::make_shared<UserMapObjectProductionPet>(id, entity, map);
    }
    return std::make_shared<UserMapObjectPet>(id, entity, map);
}

// Production entities that can stand in the zoo are its attractions.
ObjectPtr MakeProduction(int id, const std::shared_ptr<Entity>& entity, UserMap* map)
{
    const auto* production = dynamic_cast<const EntityProduction*>(entity.get());
    if (production != nullptr && production->CanPlaceInZoo) {
        return std::make_shared<UserMapObjectAttraction>(id, entity, map);
    }
    return std::make_shared<UserMapObjectProduction>(id, entity, map);
}

// The match is exact and case-sensitive: "career" matches, "Career" does not.
bool IsModel(const Entity& entity, std::string_view modelId) { return entity.ModelId == modelId; }

// In the order the tests run; kinds of later features take their places in it.
const std::array<FactoryKind, 27> FACTORY_KINDS{{
    {[](const Entity& e) { return e.Type == EntityType::LOCATION; }, &MakeLocationObject},
    {[](const Entity& e) { return IsModel(e, "CarOrders"); }, &MakeKind<UserMapObjectOrdersBoard>},
    {[](const Entity& e) { return IsModel(e, "Mine") || IsModel(e, "career"); }, &MakeKind<UserMapObjectMine>},
    {&IsEntityOf<EntityCote>, &MakeKind<UserMapObjectCote>},
    {&IsEntityOf<EntitySilo>, &MakeKind<UserMapObjectSilo>},
    {&IsEntityOf<EntityShed>, &MakeKind<UserMapObjectShed>},
    {[](const Entity& e) { return IsModel(e, "FishStorage"); }, &MakeKind<UserMapObjectFishStorage>},
    {&IsEntityOf<EntityField>, &MakeKind<UserMapObjectField>},
    {[](const Entity& e) { return IsModel(e, "FishSlots"); }, &MakeKind<UserMapObjectFishSlot>},
    {[](const Entity& e) { return IsModel(e, "BeeHiveTree"); }, &MakeKind<UserMapObjectHive>},
    {[](const Entity& e) { return IsModel(e, "HedgehogsHouse"); }, &MakeKind<UserMapObjectHedgehogsHouse>},
    {[](const Entity& e) { return IsModel(e, "SquirrelsHouse"); }, &MakeKind<UserMapObjectSquirrelsHouse>},
    {[](const Entity& e) { return IsModel(e, "DogsHouse"); }, &MakeKind<UserMapObjectAnimalCollectorHouse>},
    {&IsEntityOf<EntityTree>, &MakeKind<UserMapObjectFruitTree>},
    {&IsEntityOf<EntityOrangery>, &MakeKind<UserMapObjectOrangery>},
    {[](const Entity& e) { return e.Type == EntityType::PET || e.Type == EntityType::PET_HOUSE; }, &MakePet},
    {&IsEntityOf<EntityWorkerHouse>, &MakeKind<UserMapObjectWorkersHouse>},
    {[](const Entity& e) { return e.Type == EntityType::HELICOPTER; }, &MakeKind<UserMapObjectHelicopterProduction>},
    {&IsEntityOf<EntityProduction>, &MakeProduction},
    {&IsEntityOf<EntitySpeedupHouse>, &MakeKind<UserMapObjectSpeedUpHouse>},
    {&IsEntityOf<EntityHoneyFlower>, &MakeKind<UserMapObjectHoneyFlower>},
    {&IsEntityOf<EntityMushroomGlade>, &MakeKind<UserMapObjectMushroomGlade>},
    {&IsEntityOf<EntityPeanutBush>, &MakeKind<UserMapObjectPeanutBush>},
    {&IsEntityOf<EntityTruffelGlade>, &MakeKind<UserMapObjectTruffelGlade>},
    {&IsEntityOf<EntityWishDecor>, &MakeKind<UserMapObjectWishDecor>},
    {[](const Entity& e) { return e.IsPresetRemovable(); }, &MakeKind<UserMapObjectPresetRemovable>},
    {[](const Entity& e) { return IsModel(e, "grillbar"); }, &MakeKind<UserMapObjectGrillBar>},
}};

} // namespace

std::shared_ptr<UserMapObject> UserMapObjectFactory::OfEntity(int id, std::shared_ptr<Entity> entity)
{
    // Checked before the loop because the tests dereference the entity.
    if (entity == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "Not founded story entity by id " + std::to_string(id));
        return nullptr;
    }
    // For example, an EntityProduction with the model id "Mine" and a type other than LOCATION
    // stops at the third row and becomes a mine; the EntityProduction row further down is not
    // asked.
    for (const FactoryKind& kind : FACTORY_KINDS) {
        if (kind.Test(*entity)) {
            return kind.Make(id, entity, userMap);
        }
    }
    auto object = std::make_shared<UserMapObject>(id, entity, userMap);
    // The reward may be marked on the entity or recorded on this map under the object's id, not
    // the entity's. The null test must come before MapDecorRewards is read.
    if (entity->IsDecorReward() || (userMap != nullptr && userMap->MapDecorRewards.GetDecorReward(id) != nullptr)) {
        object->AddUserMapComponent<UserMapObjectDecorRewardComponent>();
    }
    return object;
}

std::shared_ptr<UserMapObject> UserMapObjectFactory::OfServerData(const UserMapObject::MapRow& data)
{
    // The first two values are the least that can make an object; the later ones may be missing
    // and are left to UpdateBase.
    if (data.size() < 2) {
        return nullptr;
    }
    // The object is made under the positive id while UpdateBase still gets the signed row: {-15,
    // 7, 3, 4, 0} makes object 15 of entity 7 and passes on -15.
    const int id = std::abs(data[0]);
    auto entity = FindEntity(data[1]);
    // Caught here so that the log can name both ids at the level a derived factory chooses, and
    // OfEntity does not log an error as well.
    if (entity == nullptr) {
        engine::Log::Write(UndefinedEntityLevel(),
            "Undefined Entity id = " + std::to_string(data[1]) + " for object=" + std::to_string(id));
        return nullptr;
    }
    auto object = OfEntity(id, std::move(entity));
    if (object != nullptr) {
        object->UpdateBase(data);
    }
    return object;
}

std::shared_ptr<Entity> UserMapObjectFactory::FindEntity(int entityId) const
{
    // Without a catalogue, each row looks like one with an unknown entity, and OfServerData
    // returns null for it.
    if (Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return nullptr;
    }
    return Game::Static->Entities->Get(entityId);
}
