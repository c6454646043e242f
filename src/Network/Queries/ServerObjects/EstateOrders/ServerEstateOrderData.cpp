/*
 * Maps what an estate order asks for to its JSON keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstateOrderData> {
    using T = ServerEstateOrderData;
    // The singular keys item, out_item, contr and entity each fill a list of ids, not one id.
    static constexpr auto Fields = std::make_tuple(
        Field("title", &T::Title),
        Field("type", &T::Type),
        Field("img", &T::Image),
        Field("item", &T::Items),
        Field("out_item", &T::OutItems),
        Field("contr", &T::Contracts),
        Field("entity", &T::Entities),
        Field("cnt", &T::Count));
};

template struct engine::json::RecordCodec<ServerEstateOrderData>;
