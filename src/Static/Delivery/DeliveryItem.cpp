/*
 * Maps one offer's JSON, where "price" holds the normal data and "dprice" the sale data.
 */
#include "Static/Delivery/DeliveryItem.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<DeliveryItem> {
    using T = DeliveryItem;
    static constexpr auto Fields =
        std::make_tuple(Field("id", &T::Id), Field("price", &T::CommonData), Field("dprice", &T::SaleData));
};

template struct engine::json::RecordCodec<DeliveryItem>;
