/*
 * Reads a glade from JSON with the same field table as a plain Entity.
 */
#include "Static/Entities/EntityTruffelGlade.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityTruffelGlade> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityTruffelGlade>;
