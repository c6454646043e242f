#include "Static/Entities/EntityWishDecor.h"

void EntityWishDecor::UpdateByEntity(const Entity& other)
{
    Entity::UpdateByEntity(other);
    if (const auto* decor = dynamic_cast<const EntityWishDecor*>(&other)) {
        IgnoreBoxGfx = decor->IgnoreBoxGfx;
    }
}
