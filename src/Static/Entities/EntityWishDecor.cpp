/*
 * Adds the "no_box" flag to what an Entity reads from JSON and copies from another entity.
 */
#include "Static/Entities/EntityWishDecor.h"

#include "engine/json/RecordCodec.h"

// The base fields are copied whatever the kind of `other`; IgnoreBoxGfx keeps its value unless
// `other` is an EntityWishDecor too.
void EntityWishDecor::UpdateByEntity(const Entity& other)
{
    Entity::UpdateByEntity(other);
    if (const auto* decor = dynamic_cast<const EntityWishDecor*>(&other)) {
        IgnoreBoxGfx = decor->IgnoreBoxGfx;
    }
}

template <>
struct engine::json::Mapping<EntityWishDecor> {
    static constexpr auto Fields = std::tuple_cat(Mapping<Entity>::Fields,
        std::make_tuple(Field("no_box", &EntityWishDecor::IgnoreBoxGfx).With(BoolConverter{})));
};

template struct engine::json::RecordCodec<EntityWishDecor>;
