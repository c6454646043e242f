/*
 * Maps the shared purchase confirmation to JSON for the operations that use it.
 */
#include "Network/Queries/Operations/Api/Payment/HuaweiPaymentRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value HuaweiPaymentRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<HuaweiPaymentRequest> {
    using R = HuaweiPaymentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The keys mix two styles, "orderId" and "productId" beside "uni_pos" and
        // "purchase_token", so each must keep its exact spelling.
        return std::make_tuple(Field("pos", &R::pos), Field("uni_pos", &R::uni_pos), Field("orderId", &R::orderId),
            Field("purchase_token", &R::purchase_token), Field("productId", &R::productId));
    });
};

template struct engine::json::RecordCodec<HuaweiPaymentRequest>;
