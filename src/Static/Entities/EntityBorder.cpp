/*
 * Gives EntityBorder the JSON fields of Entity and instantiates its record codec.
 */
#include "Static/Entities/EntityBorder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityBorder> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityBorder>;
