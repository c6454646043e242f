/*
 * Ties PayData's members to the JSON keys under which PurchaseHandler stores its payment list.
 */
#include "Platform/Mobile/Purchases/PayData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PayData> {
    using T = PayData;
    static constexpr auto Fields = std::make_tuple(Field("Id", &T::Id), Field("Pos", &T::Pos), Field("OrderId", &T::OrderId));
};

template struct engine::json::RecordCodec<PayData>;
