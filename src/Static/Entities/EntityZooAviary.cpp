#include "Static/Entities/EntityZooAviary.h"

void EntityZooAviary::UpdateByEntity(const Entity& other)
{
    Entity::UpdateByEntity(other);
    if (const auto* aviary = dynamic_cast<const EntityZooAviary*>(&other)) {
        ZooType = aviary->ZooType;
    }
}
