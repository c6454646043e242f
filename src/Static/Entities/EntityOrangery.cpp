/*
 * Reads and writes an orangery with the JSON fields of a production entity.
 */
#include "Static/Entities/EntityOrangery.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityOrangery> {
    static constexpr auto Fields = Mapping<EntityProduction>::Fields;
};

template struct engine::json::RecordCodec<EntityOrangery>;
