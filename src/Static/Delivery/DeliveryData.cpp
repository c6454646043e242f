/*
 * Maps the keys "day", "price" and "sale" of one delivery price to its members.
 */
#include "Static/Delivery/DeliveryData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<DeliveryData> {
    using T = DeliveryData;
    static constexpr auto Fields =
        std::make_tuple(Field("day", &T::Days), Field("price", &T::Price), Field("sale", &T::Sale));
};

template struct engine::json::RecordCodec<DeliveryData>;
