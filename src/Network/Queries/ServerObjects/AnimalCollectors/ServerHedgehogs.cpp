/*
 * Extends the common collector mapping with the hedgehog count and instantiates the codec for the
 * combined record.
 */
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerHedgehogs.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerHedgehogs> {
    using T = ServerHedgehogs;
    // The inherited list also brings "dogs" with it, which fills AnimalsCount; this record's own
    // count is in Hedgehogs.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerAnimalCollector>::Fields,
        std::make_tuple(
            Field("hedgehogs", &T::Hedgehogs)));
};

template struct engine::json::RecordCodec<ServerHedgehogs>;
