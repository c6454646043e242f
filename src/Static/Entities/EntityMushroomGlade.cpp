/*
 * Reads and writes a mushroom glade with the plain entity's JSON fields.
 */
#include "Static/Entities/EntityMushroomGlade.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityMushroomGlade> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template struct engine::json::RecordCodec<EntityMushroomGlade>;
