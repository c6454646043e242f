/*
 * Gives shed records the base entity's JSON keys and instantiates their codec.
 */
#include "Static/Entities/EntityShed.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityShed> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityShed>;
