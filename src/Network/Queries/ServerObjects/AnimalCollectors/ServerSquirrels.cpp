/*
 * Extends the common collector mapping with the squirrel count and instantiates the codec for the
 * combined record.
 */
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerSquirrels.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerSquirrels> {
    using T = ServerSquirrels;
    // Joining the tuples keeps "slots", "slot" and "tree" at the same JSON level as "squirrels",
    // not in a nested object.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerAnimalCollector>::Fields,
        std::make_tuple(
            Field("squirrels", &T::Squirrels)));
};

template struct engine::json::RecordCodec<ServerSquirrels>;
