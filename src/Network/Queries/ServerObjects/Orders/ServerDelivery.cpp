/*
 * Maps the delivery car's keys and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Orders/ServerDelivery.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerDelivery> {
    using T = ServerDelivery;
    // "it" is a bare item id here, while "its" is the list of offers, each a ServerDeliveryItem.
    static constexpr auto Fields = std::make_tuple(
        Field("otm", &T::SaleTimeEnd),
        Field("etm", &T::TimeEnd),
        Field("tm", &T::TimeRest),
        Field("it", &T::DeliveryItemId),
        Field("cnt", &T::BoughtCount),
        Field("its", &T::DeliveredItems));
};

template struct engine::json::RecordCodec<ServerDelivery>;
