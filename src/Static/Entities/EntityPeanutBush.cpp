/*
 * Reads and writes a peanut bush with the plain entity's JSON fields.
 */
#include "Static/Entities/EntityPeanutBush.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityPeanutBush> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityPeanutBush>;
