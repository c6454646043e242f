/*
 * Maps one market slot to JSON. "ad" is the promotion's end, and BoughtUser is not optional, so it
 * exists even before a sale.
 */
#include "Network/Queries/ServerObjects/Market/ServerUserMarketSlot.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserMarketSlot> {
    using T = ServerUserMarketSlot;
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::Item),
        Field("ad", &T::AdTime),
        Field("user", &T::BoughtUser));
};

template struct engine::json::RecordCodec<ServerUserMarketSlot>;
