/*
 * Extends the common collector mapping with the bee count and instantiates the codec for the
 * combined record.
 */
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerBees.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerBees> {
    using T = ServerBees;
    // The inherited keys come first, so a key added to the collector's list reaches this record
    // without an edit.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerAnimalCollector>::Fields,
        std::make_tuple(
            Field("bee", &T::Bee)));
};

template struct engine::json::RecordCodec<ServerBees>;
