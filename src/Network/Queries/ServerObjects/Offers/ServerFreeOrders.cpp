#include "Network/Queries/ServerObjects/Offers/ServerFreeOrders.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerFreeOrders> {
    using T = ServerFreeOrders;
    static constexpr auto Fields = std::make_tuple(
        Field("cnt", &T::Count),
        Field("tm", &T::Time),
        Field("free", &T::Free));
};

template struct engine::json::RecordCodec<ServerFreeOrders>;
