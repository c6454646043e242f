/*
 * Reads and writes a cote with the JSON fields of a production entity.
 */
#include "Static/Entities/EntityCote.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityCote> {
    static constexpr auto Fields = Mapping<EntityProduction>::Fields;
};

template struct engine::json::RecordCodec<EntityCote>;
