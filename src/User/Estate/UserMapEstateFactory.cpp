/*
 * Builds estate objects by adding components according to the entity's type, and chooses the
 * catalogue in which entity ids are looked up. OfEntity hands an entity of another class to the
 * base factory before anything estate-specific happens. The type tests are separate ifs rather
 * than one chain, so one object can collect components from several of them.
 */
#include "User/Estate/UserMapEstateFactory.h"

#include "BuildSettings/BuildSettings.h"
#include "Static/Entities/EntityEstate.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateNPCComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/Components/StaticComponents/UserMapEstateEntitiesStatic.h"
#include "User/Map/Components/UserMapBindObjectComponent.h"
#include "User/Map/Components/UserMapObjectInteractionComponent.h"
#include "User/Map/Components/UserMapObjectScaleComponent.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "User/Map/UserMapObjectEstate.h"

UserMapEstateFactory::UserMapEstateFactory(::UserMapEstate& userMap) : UserMapObjectFactory(userMap) {}

std::shared_ptr<UserMapObject> UserMapEstateFactory::OfEntity(int id, std::shared_ptr<Entity> entity)
{
    const auto* estate = dynamic_cast<const EntityEstate*>(entity.get());
    if (estate == nullptr) {
        return UserMapObjectFactory::OfEntity(id, std::move(entity));
    }
    const std::string type = estate->Type;
    // The object keeps the entity, so `estate` stays valid.
    auto object = std::make_shared<UserMapObjectEstate>(id, std::move(entity), userMap);
    if (estate->HasBindObject()) {
        object->AddUserMapComponent<UserMapBindObjectComponent>().BindWith(estate->GetBindObject());
    }
    if (type == EntityEstate::TYPE_NPC) {
        object->AddUserMapComponent<UserMapEstateNPCComponent>();
    }
    if (type == EntityEstate::TYPE_REGION_POINT) {
        object->AddUserMapComponent<UserMapEstateRegionComponent>();
    }
    if (type == EntityEstate::TYPE_BUBBLE) {
        object->AddUserMapComponent<UserMapEstateBubbleComponent>();
    }
    // An interaction object passes this test and the next one, so it ends up with both the
    // interaction component and a skin component.
    if (type == EntityEstate::TYPE_INTERACTION) {
        object->AddUserMapComponent<UserMapObjectInteractionComponent>();
    }
    if (type == EntityEstate::TYPE_INTERACTION || type == EntityEstate::TYPE_ESTATE || type == EntityEstate::TYPE_WALL
        || type == EntityEstate::TYPE_FLOOR) {
        object->AddUserMapComponent<UserEstateSkinComponent>();
    }
    // Added whatever the type is: an estate entity that matches none of the tests above still gets
    // its scale, and its binding if it has one.
    object->AddUserMapComponent<UserMapObjectScaleComponent>();
    if (BuildSettings::IsFarmEditor()) {
        object->AddUserMapComponent<UserMapObjectZIndexComponent>();
    }
    return object;
}

std::shared_ptr<Entity> UserMapEstateFactory::FindEntity(int entityId) const
{
    // Once the map has its own catalogue, that answer is final: an id it lacks is not looked up in
    // the base factory's table. The fallback serves only a map without this component.
    if (const auto* statics = userMap->GetUserMapComponent<UserMapEstateEntitiesStatic>()) {
        return statics->Entities.Get(entityId);
    }
    return UserMapObjectFactory::FindEntity(entityId);
}
