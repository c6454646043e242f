/*
 * Reads and writes a preset object with the plain entity's JSON fields.
 */
#include "Static/Entities/EntityPreset.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityPreset> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityPreset>;
