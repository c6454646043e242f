/*
 * Chooses a scene class for a model object and builds that object on the map. The choice lies in
 * one constant table whose rows hold a test, a class name and a creator; RowOf walks it from the
 * top, and both SceneClassOf and Create go through RowOf, so the name reported for a model and the
 * object built for it agree. Create then names the object, hands it the model, adds the reward and
 * location components and calls AfterInit last. Since the first match wins, the place of a row is
 * part of its meaning.
 */
#include "Map/MapObjectFactory.h"

#include "Map/Components/MOChangeLocationComponent.h"
#include "Map/Components/MapObjectDecorRewardComponent.h"
#include "Map/Components/MapObjectPetComponent.h"
#include "Map/Components/MapObjectPrettyRemovePersComponent.h"

#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectAcademy.h"
#include "Map/MapObjects/MapObjectAchieve.h"
#include "Map/MapObjects/MapObjectAfisha.h"
#include "Map/MapObjects/MapObjectAirPlane.h"
#include "Map/MapObjects/MapObjectAirShip.h"
#include "Map/MapObjects/MapObjectAnimalUpgrader.h"
#include "Map/MapObjects/MapObjectAttraction.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapObjects/MapObjectBarrier.h"
#include "Map/MapObjects/MapObjectBorder.h"
#include "Map/MapObjects/MapObjectCinema.h"
#include "Map/MapObjects/MapObjectCommunity.h"
#include "Map/MapObjects/MapObjectDogsHouse.h"
#include "Map/MapObjects/MapObjectEstateCat.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectOrangery.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Map/MapObjects/MapObjectHedgehogsHouse.h"
#include "Map/MapObjects/MapObjectHive.h"
#include "Map/MapObjects/MapObjectHoneyFlower.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Map/MapObjects/HelicopterMapObjectProduction.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/MapObjects/MapObjectMine.h"
#include "Map/MapObjects/MapObjectPeanutBush.h"
#include "Map/MapObjects/MapObjectPet.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapObjects/MapObjectDeliveryGate.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Map/MapObjects/MapObjectFishStorage.h"
#include "Map/MapObjects/MapObjectGrillBar.h"
#include "Map/MapObjects/MapObjectHome.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapObjects/MapObjectMuseum.h"
#include "Map/MapObjects/MapObjectMushroomGlade.h"
#include "Map/MapObjects/MapObjectRewardBox.h"
#include "Map/MapObjects/MapObjectRoad.h"
#include "Map/MapObjects/MapObjectRunningWheel.h"
#include "Map/MapObjects/MapObjectShed.h"
#include "Map/MapObjects/MapObjectSilo.h"
#include "Map/MapObjects/MapObjectSquirrelsHouse.h"
#include "Map/MapObjects/MapObjectSpeedupHouse.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Map/MapObjects/MapObjectTeletype.h"
#include "Map/MapObjects/MapObjectTruffelGlade.h"
#include "Map/MapObjects/MapObjectWishDecor.h"
#include "Map/MapObjects/MapObjectWorkersHouse.h"
#include "Map/MapObjects/MapObjectZooCar.h"
#include "Map/MapObjects/MapObjectZooEntrance.h"
#include "Map/MapObjects/MapObjectZooIncubator.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityBorder.h"
#include "User/Map/UserMap.h"
#include "Static/Entities/EntityRoad.h"
#include "Static/Entities/EntityZooAviary.h"
#include "User/Map/AnimalCollectors/UserMapObjectHedgehogsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "User/Map/AnimalCollectors/UserMapObjectHoneyFlower.h"
#include "User/Map/AnimalCollectors/UserMapObjectMushroomGlade.h"
#include "User/Map/AnimalCollectors/UserMapObjectPeanutBush.h"
#include "User/Map/AnimalCollectors/UserMapObjectSquirrelsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/Map/Production/UserMapObjectAttraction.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectField.h"
#include "User/Map/Production/UserMapObjectOrangery.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectHelicopterProduction.h"
#include "User/Map/Production/UserMapObjectMine.h"
#include "User/Map/Production/UserMapObjectPet.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMapObjectGrillBar.h"
#include "User/Map/UserMapObjectPresetRemovable.h"
#include "User/Map/UserMapObjectOrdersBoard.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectWishDecor.h"
#include "User/Map/UserMapObjectWorkersHouse.h"

#include <functional>
#include <string>

namespace {

using Test = bool (*)(const UserMapObject&, const Entity&);
using Make = MapObject& (*)(MapBase&, IsoCell);

// One entry of the class table. Both function members are plain pointers, which template instances
// and lambdas without captures convert to, and that lets the whole table be constexpr; a new
// lambda row must therefore capture nothing. To add a class, give it a test, its name and
// MakeSceneObject of its type, and place it above the first row whose test would also accept it.
struct ClassRow {
    // Gets the model and its entity. A test may ignore either, but the entity is a reference, so
    // it must exist before the table is searched.
    Test Matches;
    // A view of a string literal in the table, so it stays valid for the whole run.
    std::string_view SceneClass;
    // None: a plain map object that carries the class's name.
    Make Creates = nullptr;
};

// A decoration whose reward its map holds, or whose entity yields one.
bool HasDecorReward(const UserMapObject& model)
{
    // Either source is enough. The entity is asked first, and the map is searched by the model's
    // id only when the entity yields nothing; a model with neither entity nor map has no reward.
    return (model.Entity != nullptr && model.Entity->IsDecorReward())
        || (model.UserMap != nullptr && model.UserMap->MapDecorRewards.GetDecorReward(model.Id) != nullptr);
}

// Gives every class the same signature: the new T comes back as a MapObject reference, so the
// address of each instance fits the Make pointer. T must derive from MapObject, or the row does
// not compile.
template <class T>
MapObject& MakeSceneObject(MapBase& map, IsoCell size)
{
    return map.CreateIsoObject<T>(size);
}

// Tests the model's runtime class. The cast also accepts classes derived from T, so a base row
// placed above a derived one would take its objects: with the UserMapObjectPet row first, the cat
// row below it could never match. The entity parameter is there to fit the Test pointer.
template <class T>
bool ModelIs(const UserMapObject& model, const Entity&)
{
    return dynamic_cast<const T*>(&model) != nullptr;
}

// Looks at the entity's class and ignores the model, so any model whose entity is an EntityRoad,
// or derived from it, matches the road row if no row above took it.
template <class T>
bool EntityIs(const UserMapObject&, const Entity& entity)
{
    return dynamic_cast<const T*>(&entity) != nullptr;
}

// True when the part stands anywhere in the text, with case respected. One part therefore covers a
// family of ids: delivery_3 is found in delivery_3 and in delivery_3_b, but also in delivery_30.
bool ModelIdHas(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Derived model classes come before their bases: the first match wins.
constexpr ClassRow ClassTable[] = {
    {ModelIs<UserMapObjectHoneyFlower>, "MapObjectHoneyFlower", MakeSceneObject<MapObjectHoneyFlower>},
    {ModelIs<UserMapObjectHive>, "MapObjectHive", MakeSceneObject<MapObjectHive>},
    {ModelIs<UserMapObjectHedgehogsHouse>, "MapObjectHedgehogsHouse", MakeSceneObject<MapObjectHedgehogsHouse>},
    {ModelIs<UserMapObjectSquirrelsHouse>, "MapObjectSquirrelsHouse", MakeSceneObject<MapObjectSquirrelsHouse>},
    {ModelIs<UserMapObjectAnimalCollectorHouse>, "MapObjectDogsHouse", MakeSceneObject<MapObjectDogsHouse>},
    {ModelIs<UserMapObjectMushroomGlade>, "MapObjectMushroomGlade", MakeSceneObject<MapObjectMushroomGlade>},
    {ModelIs<UserMapObjectPeanutBush>, "MapObjectPeanutBush", MakeSceneObject<MapObjectPeanutBush>},
    {ModelIs<UserMapObjectTruffelGlade>, "MapObjectTruffelGlade", MakeSceneObject<MapObjectTruffelGlade>},
    {ModelIs<UserMapObjectOrangery>, "MapObjectOrangery", MakeSceneObject<MapObjectOrangery>},
    {ModelIs<UserMapObjectField>, "MapObjectField", MakeSceneObject<MapObjectField>},
    {ModelIs<UserMapObjectFruitTree>, "MapObjectFruitTree", MakeSceneObject<MapObjectFruitTree>},
    {ModelIs<UserMapObjectMine>, "MapObjectMine", MakeSceneObject<MapObjectMine>},
    {[](const UserMapObject& m, const Entity& e) { return ModelIs<UserMapObjectPet>(m, e) && e.ModelId == "pet_cat_estate_house"; },
        "MapObjectEstateCat", MakeSceneObject<MapObjectEstateCat>},
    {ModelIs<UserMapObjectPet>, "MapObjectPet", MakeSceneObject<MapObjectPet>},
    {ModelIs<UserMapObjectAttraction>, "MapObjectAttraction", MakeSceneObject<MapObjectAttraction>},
    {ModelIs<UserMapObjectProductionPet>, "MapObjectProductionPet", MakeSceneObject<MapObjectProductionPet>},
    {ModelIs<UserMapObjectSilo>, "MapObjectSilo", MakeSceneObject<MapObjectSilo>},
    {ModelIs<UserMapObjectShed>, "MapObjectShed", MakeSceneObject<MapObjectShed>},
    {ModelIs<UserMapObjectFishStorage>, "MapObjectFishStorage", MakeSceneObject<MapObjectFishStorage>},
    {[](const UserMapObject& m, const Entity& e) { return ModelIs<UserMapObjectWishDecor>(m, e) && e.ModelId == "adecor_wheelrunning"; },
        "MapObjectRunningWheel", MakeSceneObject<MapObjectRunningWheel>},
    {ModelIs<UserMapObjectWishDecor>, "MapObjectWishDecor", MakeSceneObject<MapObjectWishDecor>},
    {ModelIs<UserMapObjectCote>, "MapObjectCote", MakeSceneObject<MapObjectCote>},
    {ModelIs<UserMapObjectFishSlot>, "MapObjectFishSlotsContainer", MakeSceneObject<MapObjectFishSlotsContainer>},
    {ModelIs<UserMapObjectHelicopterProduction>, "HelicopterMapObjectProduction", MakeSceneObject<HelicopterMapObjectProduction>},
    {ModelIs<UserMapObjectProduction>, "MapObjectProduction", MakeSceneObject<MapObjectProduction>},
    {ModelIs<UserMapObjectSpeedUpHouse>, "MapObjectSpeedupHouse", MakeSceneObject<MapObjectSpeedupHouse>},
    {ModelIs<UserMapObjectPresetRemovable>, "MapObjectPresetRemovable", MakeSceneObject<MapObjectPresetRemovable>},
    {ModelIs<UserMapObjectOrdersBoard>, "MapObjectOrdersBoard", MakeSceneObject<MapObjectOrdersBoard>},
    {EntityIs<EntityBorder>, "MapObjectBorder", MakeSceneObject<MapObjectBorder>},
    {EntityIs<EntityRoad>, "MapObjectRoad", MakeSceneObject<MapObjectRoad>},
    {[](const UserMapObject&, const Entity& e) { return e.Type == "rewardbox"; }, "MapObjectRewardBox", MakeSceneObject<MapObjectRewardBox>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "RaodSideShop"; }, "MapObjectMarket", MakeSceneObject<MapObjectMarket>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "barier_1" || e.ModelId == "barier_2"; }, "MapObjectBarrier",
        MakeSceneObject<MapObjectBarrier>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "RailwayStation"; }, "MapObjectRailwayStation",
        MakeSceneObject<MapObjectRailwayStation>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "Mailbox"; }, "MapObjectTeletype", MakeSceneObject<MapObjectTeletype>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "GeneralHouse"; }, "MapObjectHome", MakeSceneObject<MapObjectHome>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "Community"; }, "MapObjectCommunity", MakeSceneObject<MapObjectCommunity>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "airship"; }, "MapObjectAirShip", MakeSceneObject<MapObjectAirShip>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "AnimalUpgrader"; }, "MapObjectAnimalUpgrader",
        MakeSceneObject<MapObjectAnimalUpgrader>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "zoo_car"; }, "MapObjectZooCar", MakeSceneObject<MapObjectZooCar>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "zoo_incubator"; }, "MapObjectZooIncubator", MakeSceneObject<MapObjectZooIncubator>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "zoo_enterance"; }, "MapObjectZooEntrance", MakeSceneObject<MapObjectZooEntrance>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "academy"; }, "MapObjectAcademy", MakeSceneObject<MapObjectAcademy>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "Museum"; }, "MapObjectMuseum", MakeSceneObject<MapObjectMuseum>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "Kino"; }, "MapObjectCinema", MakeSceneObject<MapObjectCinema>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "afisha"; }, "MapObjectAfisha", MakeSceneObject<MapObjectAfisha>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "story_offer_object"; }, "MapObjectStoryOffer", MakeSceneObject<MapObjectStoryOffer>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "heli_baze"; }, "MapObjectHelicopterBase",
        MakeSceneObject<MapObjectHelicopterBase>},
    {[](const UserMapObject&, const Entity& e) { return e.Type == "location"; }, "MapObject"},
    {EntityIs<EntityZooAviary>, "MapObjectAviary", MakeSceneObject<MapObjectAviary>},
    {[](const UserMapObject&, const Entity& e) { return e.ModelId == "Airplane"; }, "MapObjectAirPlane", MakeSceneObject<MapObjectAirPlane>},
    {ModelIs<UserMapObjectWorkersHouse>, "MapObjectWorkersHouse", MakeSceneObject<MapObjectWorkersHouse>},
    {[](const UserMapObject&, const Entity& e) { return e.Type == "achieve" || ModelIdHas(e.ModelId, "HomeBorder"); }, "MapObjectAchieve", MakeSceneObject<MapObjectAchieve>},
    {[](const UserMapObject&, const Entity& e) { return ModelIdHas(e.ModelId, "delivery_3"); }, "MapObjectDeliveryGate",
        MakeSceneObject<MapObjectDeliveryGate>},
    {ModelIs<UserMapObjectGrillBar>, "MapObjectGrillBar", MakeSceneObject<MapObjectGrillBar>},
};

// Finds the row for a model, or null when no test accepts it. Two examples show the order at work.
// A UserMapObjectPet whose entity has the model id pet_cat_estate_house stops at the cat row,
// while another pet fails the id test there and stops one row later at MapObjectPet. A model taken
// by the production row never reaches the Museum row further down, whatever its model id is.
const ClassRow* RowOf(const UserMapObject& userMapObject)
{
    // Dereferenced without a test: Create checks the entity beforehand, and a caller of
    // SceneClassOf has to pass a model that has one.
    const Entity& entity = *userMapObject.Entity;
    for (const ClassRow& row : ClassTable) {
        if (row.Matches(userMapObject, entity)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

// The view points at a literal and needs no copy. A location entity that reaches its own row gives
// MapObject, the same answer as no match, so the result does not tell the two apart.
std::string_view MapObjectFactory::SceneClassOf(const UserMapObject& userMapObject)
{
    const ClassRow* row = RowOf(userMapObject);
    return row != nullptr ? row->SceneClass : "MapObject";
}

// Builds in a fixed order: the object, its class name, its tiles, the model, the extra components,
// AfterInit. The result is null only when the model or its entity is null; a model no row accepts
// still becomes a plain map object.
MapObject* MapObjectFactory::Create(const std::shared_ptr<UserMapObject>& userMapObject)
{
    if (userMapObject == nullptr) {
        return nullptr;
    }
    const Entity* entity = userMapObject->Entity.get();
    if (entity == nullptr) {
        GameLogger::warning("No entity for object id = " + std::to_string(userMapObject->Id));
        return nullptr;
    }
    const ClassRow* row = RowOf(*userMapObject);
    const IsoCell size{entity->SizeX(), entity->SizeY()};
    // A row without a creator and a missing row both end in a plain MapObject; they can differ
    // only in the name set next, which the row supplies when there is one.
    MapObject& mapObject = row != nullptr && row->Creates != nullptr ? row->Creates(Map, size) : Map.CreateIsoObject<MapObject>(size);
    mapObject.SceneClass = std::string(row != nullptr ? row->SceneClass : "MapObject");
    // Asked of the model id whatever class was chosen. It is a substring test, so delivery_1 and
    // delivery_12 both get the shift of -0.3.
    if (ModelIdHas(entity->ModelId, "delivery_1")) {
        mapObject.SetAdditionalZIndex(-0.3f);
    }
    mapObject.AvailableTiles = entity->GetAvailableTiles();
    mapObject.UpdateByUserMapObject(userMapObject, true, false);
    // The test for decorpet lies inside this branch, so such an entity without a reward gets
    // neither of the two pet components.
    if (HasDecorReward(*userMapObject)) {
        mapObject.AddMapComponent<MapObjectDecorRewardComponent>();
        // A pet given as a decoration walks the farm and walks off when it goes.
        if (entity->Type == "decorpet") {
            mapObject.AddMapComponent<MapObjectPetComponent>();
            mapObject.AddMapComponent<MapObjectPrettyRemovePersComponent>();
        }
    }
    // The location row has no creator, so this component is what sets such an object apart. It is
    // added by entity type, even when an earlier row chose another class.
    if (entity->Type == "location") {
        mapObject.AddMapComponent<MOChangeLocationComponent>();
    }
    // Runs last so that it finds the model, the class name and the components in place.
    mapObject.AfterInit();
    return &mapObject;
}
