/*
 * Turns a model of an estate map into a scene object along one of three paths: a binding is
 * resolved to the model it points at and that one is built, an estate model is built here, and the
 * rest go to the base factory. For an estate model the order is fixed: create, hand over the
 * model, add the scale, depth and inhabitant components, build the content, then add the
 * components that depend on the kind of object. The last step relies on the entity that
 * CreateEstateObject has already checked.
 */
#include "Map/MapObjectEstateFactory.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectNPCClotheComponent.h"
#include "Map/Components/MapObjectNoContentContentComponent.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Components/MapObjectEstateRegionComponent.h"
#include "Map/Components/MapObjectHelicopterComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/Components/MapObjectZIndexComponent.h"
#include "Map/LocationObjectBuilder.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityEstate.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/Components/UserMapBindObjectComponent.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"

#include "engine/scene/SortingGroup.h"

#include <string>
#include <utility>

MapObject* MapObjectEstateFactory::Create(const std::shared_ptr<UserMapObject>& userMapObject)
{
    // A null model ends in the base factory, which returns null for it, because the cast below
    // yields null as well.
    const auto* binding = userMapObject != nullptr ? userMapObject->GetUserMapComponent<UserMapBindObjectComponent>() : nullptr;
    if (binding == nullptr) {
        auto estate = std::dynamic_pointer_cast<UserMapObjectEstate>(userMapObject);
        return estate != nullptr ? CreateEstateObject(estate) : MapObjectFactory::Create(userMapObject);
    }
    const std::shared_ptr<UserMapObject> bound = binding->UserMapObject();
    // Goes back through Create, so a target may be an estate object or another binding. In a chain
    // the outermost binding sets the position last, and its cell is the one that stays.
    MapObject* shown = bound != nullptr ? Create(bound) : nullptr;
    if (shown == nullptr) {
        return nullptr;
    }
    shown->SetPosition({userMapObject->Position().x, userMapObject->Position().y}, true, true);
    shown->AddMapComponent<MapObjectScaleComponent>().AddBindMapObject(userMapObject);
    return shown;
}

MapObject* MapObjectEstateFactory::CreateEstateObject(const std::shared_ptr<UserMapObjectEstate>& userMapObject)
{
    const Entity* entity = userMapObject->Entity.get();
    if (entity == nullptr) {
        GameLogger::warning("No entity for object id = " + std::to_string(userMapObject->Id));
        return nullptr;
    }
    auto& mapObject = Map.CreateIsoObject<MapObjectEstate>({entity->SizeX(), entity->SizeY()});
    mapObject.SceneClass = "MapObjectEstate";
    mapObject.AvailableTiles = entity->GetAvailableTiles();
    mapObject.UpdateByUserMapObject(userMapObject, true, false);
    mapObject.AddMapComponent<MapObjectScaleComponent>();
    if (userMapObject->GetUserMapComponent<UserMapObjectZIndexComponent>() != nullptr) {
        mapObject.AddMapComponent<MapObjectZIndexComponent>();
    }
    if (userMapObject->GetUserMapComponent<UserMapObjectAbstractPersComponent>() != nullptr) {
        // Inhabitants stand a little taller than the furniture, and come alive on the player's own estate only.
        engine::Transform& node = mapObject.GetGameObject().GetTransform();
        // Multiplies the scale the node already has: 1.0 becomes 1.2 and 0.5 becomes 0.6.
        node.SetLocalScale(node.LocalScale() * INHABITANT_SCALE);
        if (Map.UserMap().IsOwnerCurrent()) {
            mapObject.AddMapComponent<MapObjectPersComponent>();
        }
    }
    // The components added so far are in place when the content is built; the ones below come
    // after it.
    mapObject.UpdateContent();
    AddEstateComponents(mapObject, *userMapObject);
    return &mapObject;
}

// Attaches the parts that follow from the model's components and entity. Entity must not be null,
// since its type is read without a test. The checks are independent, so one object can get several
// of these components.
void MapObjectEstateFactory::AddEstateComponents(MapObjectEstate& mapObject, const UserMapObjectEstate& userMapObject)
{
    if (userMapObject.GetUserMapComponent<UserEstateSkinComponent>() != nullptr) {
        mapObject.AddMapComponent<MapEstateSkinComponent>();
    }
    if (userMapObject.GetUserMapComponent<UserMapEstateBubbleComponent>() != nullptr) {
        mapObject.AddMapComponent<MapObjectEstateBubbleComponent>();
        // The bubble draws over the room's objects and stays invisible until the editor shows it.
        mapObject.SetSortingOrder(BUBBLE_SORTING_ORDER);
        if (engine::SortingGroup* group = mapObject.SortingGroup.Get()) {
            group->SetSortingOrder(BUBBLE_SORTING_ORDER);
        }
        mapObject.SetAlpha(0.0f);
    }
    if (userMapObject.GetUserMapComponent<UserMapEstateRegionComponent>() != nullptr) {
        mapObject.AddMapComponent<MapObjectEstateRegionComponent>();
    }
    if (userMapObject.Entity->Type == ORDER_BOARD_TYPE) {
        mapObject.AddMapComponent<MapObjectHelicopterComponent>();
    }
    LocationObjectBuilder::AddInteraction(mapObject, userMapObject);
    // Clothes, floor and the editor's component are read from EntityEstate alone; an entity of
    // another class is finished here and keeps what it got above.
    const auto* entity = dynamic_cast<const EntityEstate*>(userMapObject.Entity.get());
    if (entity == nullptr) {
        return;
    }
    AddClothes(mapObject, entity->ClothePack);
    // Comes after the bubble step, so the group of a floor that carries a bubble ends at 99 and
    // not 101.
    if (entity->Type == EntityEstate::TYPE_FLOOR) {
        if (engine::SortingGroup* group = mapObject.SortingGroup.Get()) {
            group->SetSortingOrder(FLOOR_SORTING_ORDER);
        }
    }
    if (BuildSettings::IsFarmEditor() && entity->NoContent) {
        mapObject.AddMapComponent<MapObjectNoContentContentComponent>();
    }
}

void MapObjectEstateFactory::AddClothes(MapObjectEstate& mapObject, const std::string& pack)
{
    if (pack.empty()) {
        return;
    }
    // Attached before the lookup, so the object carries the pack's name even when the pack turns
    // out to be missing.
    mapObject.AddMapComponent<MapObjectNPCClotheComponent>().Sex = pack;
    const UserCharacter* character = Game::User != nullptr ? Game::User->Character.get() : nullptr;
    std::shared_ptr<const UserClothesPack> owned;
    if (character != nullptr) {
        if (const auto found = character->Packs.find(pack); found != character->Packs.end()) {
            owned = found->second;
        }
    }
    // No user, no character, an unknown name and an entry holding null all end here: the object
    // stays on the map without the builder component.
    if (owned == nullptr) {
        GameLogger::error("Clothes pack '" + pack + "' not exist");
        return;
    }
    mapObject.AddMapComponent<MapObjectPersBuilderComponent>().SetClothesPack(std::move(owned));
}
