/*
 * Serialises the paid-slot request to JSON; Write goes through the mapping below.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrderPayRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value EstateOrderPayRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<EstateOrderPayRequest> {
    using R = EstateOrderPayRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Money2 travels under the key "c", so a payment of 10 is sent as "c" 10.
        return std::make_tuple(Field("slot", &R::Slot), Field("c", &R::Money2));
    });
};

template struct engine::json::RecordCodec<EstateOrderPayRequest>;
