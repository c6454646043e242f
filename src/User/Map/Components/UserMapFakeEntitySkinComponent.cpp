/*
 * Turns the chosen entity's model name into an asset path through the owner's map, anew on each
 * call, so a later WithEntity shows in the next path.
 */
#include "User/Map/Components/UserMapFakeEntitySkinComponent.h"

#include "Static/Entities/Entity.h"
#include "User/Map/UserMap.h"

UserMapFakeEntitySkinComponent& UserMapFakeEntitySkinComponent::WithEntity(std::shared_ptr<const ::Entity> entity)
{
    Entity = std::move(entity);
    return *this;
}

std::string UserMapFakeEntitySkinComponent::GetAssetPath() const
{
    const ::UserMap* map = UserMap();
    return map != nullptr && Entity != nullptr ? map->GetAssetPath(Entity->ModelName()) : std::string();
}
