/*
 * Maps the bonus amounts to their JSON keys; an amount left at 0 does not set a star's type.
 */
#include "Static/Entities/EntityStarBounus.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityStarBounus> {
    using T = EntityStarBounus;
    static constexpr auto Fields = std::make_tuple(Field("money1", &T::Money1), Field("exp", &T::Exp),
        Field("speed", &T::Speed), Field("entity_level", &T::EntityLevel));
};

template struct engine::json::RecordCodec<EntityStarBounus>;
