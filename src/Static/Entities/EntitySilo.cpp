/*
 * Gives silo records the base entity's JSON keys and instantiates their codec.
 */
#include "Static/Entities/EntitySilo.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntitySilo> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntitySilo>;
