/*
 * Gives EntityAchieve the JSON fields of Entity and instantiates its record codec.
 */
#include "Static/Entities/EntityAchieve.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityAchieve> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityAchieve>;
