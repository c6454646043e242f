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

ENGINE_JSON_RECORD(HuaweiPaymentRequest);
