/*
 * Turns a catalogue entity into a map object and fits it with components. OfEntity tests the
 * entity's class first: anything but an EntityStory goes on to the base factory, while a story
 * entity gets its components by type and contract slots.
 */
#include "User/Map/UserMapStoryFactory.h"

#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/Components/UserMapObjectInteractionComponent.h"
#include "User/Map/Components/UserMapObjectNPCComponent.h"
#include "User/Map/Components/UserMapObjectScaleComponent.h"
#include "User/Map/Components/UserMapObjectStoryProductionComponent.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

UserMapStoryFactory::UserMapStoryFactory(::UserMapStory& userMap) : UserMapObjectFactory(userMap) {}

std::shared_ptr<UserMapObject> UserMapStoryFactory::OfEntity(int id, std::shared_ptr<Entity> entity)
{
    const auto* story = dynamic_cast<const EntityStory*>(entity.get());
    if (story == nullptr) {
        return UserMapObjectFactory::OfEntity(id, std::move(entity));
    }
    // Type and slots are read before the entity is moved away, while this function still surely
    // owns it.
    const std::string type = story->Type;
    const bool produces = story->ContractSlots > 0;
    auto object = std::make_shared<UserMapStoryObject>(id, std::move(entity), userMap);
    // Production depends on the slots and not on the type, so an NPC with 2 contract slots gets
    // both components.
    if (produces) {
        object->AddUserMapComponent<UserMapObjectStoryProductionComponent>();
    }
    if (type == EntityStory::TYPE_INTERACTION) {
        object->AddUserMapComponent<UserMapObjectInteractionComponent>();
    }
    if (type == EntityStory::TYPE_NPC) {
        object->AddUserMapComponent<UserMapObjectNPCComponent>();
    }
    // UserMapStoryObject counts clicks through this component; without it the clicks left would
    // read 0.
    object->AddUserMapComponent<UserMapObjectEnergyComponent>();
    object->AddUserMapComponent<UserMapObjectScaleComponent>();
    return object;
}

std::shared_ptr<Entity> UserMapStoryFactory::FindEntity(int entityId) const
{
    // Once the static component exists its answer is final: an id it lacks is not sought in the
    // main catalogue.
    if (const auto* statics = userMap->GetUserMapComponent<UserMapStoryEntitiesStatic>()) {
        return statics->Entities.Get(entityId);
    }
    return UserMapObjectFactory::FindEntity(entityId);
}
