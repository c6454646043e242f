/*
 * Adds the zoo type to the fields an Entity reads from JSON and copies from another entity.
 */
#include "Static/Entities/EntityZooAviary.h"

#include "engine/json/RecordCodec.h"

void EntityZooAviary::UpdateByEntity(const Entity& other)
{
    Entity::UpdateByEntity(other);
    // An entity of another kind leaves ZooType alone; another aviary overwrites it, even with an
    // empty value.
    if (const auto* aviary = dynamic_cast<const EntityZooAviary*>(&other)) {
        ZooType = aviary->ZooType;
    }
}

template <>
struct engine::json::Mapping<EntityZooAviary> {
    static constexpr auto Fields =
        std::tuple_cat(Mapping<Entity>::Fields, std::make_tuple(Field("zoo_type", &EntityZooAviary::ZooType)));
};

template struct engine::json::RecordCodec<EntityZooAviary>;
