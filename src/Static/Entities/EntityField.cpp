/*
 * Reads and writes a field with the JSON fields of a production entity.
 */
#include "Static/Entities/EntityField.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityField> {
    static constexpr auto Fields = Mapping<EntityProduction>::Fields;
};

template struct engine::json::RecordCodec<EntityField>;
