/*
 * Reads road records with the base entity's keys alone and instantiates their codec.
 */
#include "Static/Entities/EntityRoad.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityRoad> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityRoad>;
