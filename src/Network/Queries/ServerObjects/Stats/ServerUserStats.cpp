/*
 * Ties the two payment figures to their JSON keys and instantiates the record's codec, so both
 * stay in one place.
 */
#include "Network/Queries/ServerObjects/Stats/ServerUserStats.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserStats> {
    using T = ServerUserStats;
    static constexpr auto Fields = std::make_tuple(
        Field("weight_usd", &T::WeightUSD),
        Field("paycnt", &T::PayCount));
};

template struct engine::json::RecordCodec<ServerUserStats>;
