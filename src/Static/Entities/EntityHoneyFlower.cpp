/*
 * Reads and writes a honey flower with the plain entity's JSON fields.
 */
#include "Static/Entities/EntityHoneyFlower.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityHoneyFlower> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityHoneyFlower>;
