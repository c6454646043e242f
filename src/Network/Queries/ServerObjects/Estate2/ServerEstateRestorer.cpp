/*
 * Binds tm and orders to the restorer record; the orders form a map by id, not a list.
 */
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstateRestorer> {
    using T = ServerEstateRestorer;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Tm),
        Field("orders", &T::Orders));
};

template struct engine::json::RecordCodec<ServerEstateRestorer>;
