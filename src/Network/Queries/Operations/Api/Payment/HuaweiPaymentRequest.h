#pragma once
// The purchase confirmation of the stores that report an order id and a
// purchase token (Huawei's and RuStore's "payment").

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"

#include <cstdint>
#include <string>

struct HuaweiPaymentRequest : BaseApiRequest {
    HuaweiPaymentRequest() : BaseApiRequest("payment") {}
    engine::json::Value Write() const override;

    std::int32_t pos = 0;
    // The bank item's universal position.
    Nullable<std::string> uni_pos;
    Nullable<std::string> orderId;
    Nullable<std::string> purchase_token;
    Nullable<std::string> productId;
};

template <>
struct engine::json::Mapping<HuaweiPaymentRequest> {
    using R = HuaweiPaymentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pos", &R::pos), Field("uni_pos", &R::uni_pos), Field("orderId", &R::orderId),
            Field("purchase_token", &R::purchase_token), Field("productId", &R::productId));
    });
};
