/*
 * Reads and writes an island with the plain entity's JSON fields.
 */
#include "Static/Entities/EntityIsland.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityIsland> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityIsland>;
