/*
 * Gives EntityBush the JSON fields of EntityTree and instantiates its record codec.
 */
#include "Static/Entities/EntityBush.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityBush> {
    static constexpr auto Fields = Mapping<EntityTree>::Fields;
};

template struct engine::json::RecordCodec<EntityBush>;
