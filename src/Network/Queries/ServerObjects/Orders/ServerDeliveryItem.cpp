/*
 * Maps one delivery offer, a price and a count, and compiles its codec; the count starts at 0, the
 * price empty.
 */
#include "Network/Queries/ServerObjects/Orders/ServerDeliveryItem.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerDeliveryItem> {
    using T = ServerDeliveryItem;
    static constexpr auto Fields = std::make_tuple(
        Field("price", &T::Price),
        Field("cnt", &T::Count));
};

template struct engine::json::RecordCodec<ServerDeliveryItem>;
