/*
 * Makes story objects for the party map and leaves other entities to the base factory. Row loading
 * stays in the base class, which reaches both overrides here through virtual calls.
 */
#include "User/Map/UserMapPartyFactory.h"

#include "Static/Entities/EntityParty.h"
#include "User/Map/Components/StaticComponents/UserMapPartyEntitiesStatic.h"
#include "User/Map/Components/UserMapObjectNPCComponent.h"
#include "User/Map/Components/UserMapObjectScaleComponent.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStoryObject.h"

UserMapPartyFactory::UserMapPartyFactory(::UserMapParty& userMap) : UserMapObjectFactory(userMap) {}

std::shared_ptr<UserMapObject> UserMapPartyFactory::OfEntity(int id, std::shared_ptr<Entity> entity)
{
    const auto* story = dynamic_cast<const EntityStory*>(entity.get());
    // A null entity also ends up here, and the base method logs it.
    if (story == nullptr) {
        return UserMapObjectFactory::OfEntity(id, std::move(entity));
    }
    // Read before the entity is moved into the new object.
    const bool walks = story->Type == EntityStory::TYPE_NPC || story->Type == EntityParty::GUEST;
    auto object = std::make_shared<UserMapStoryObject>(id, std::move(entity), userMap);
    if (walks) {
        object->AddUserMapComponent<UserMapObjectNPCComponent>();
    }
    object->AddUserMapComponent<UserMapObjectScaleComponent>();
    return object;
}

std::shared_ptr<Entity> UserMapPartyFactory::FindEntity(int entityId) const
{
    // When the component exists its answer is final: an id it lacks is not passed on to the base
    // lookup.
    if (const auto* statics = userMap->GetUserMapComponent<UserMapPartyEntitiesStatic>()) {
        return statics->Entities.Get(entityId);
    }
    return UserMapObjectFactory::FindEntity(entityId);
}
