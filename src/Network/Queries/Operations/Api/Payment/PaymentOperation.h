#pragma once
// A store's successful purchase, confirmed with the server ("payment"): the
// store's signature, receipt, product information, transaction and user ids.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct PaymentRequest : BaseApiRequest {
    PaymentRequest() : BaseApiRequest("payment") {}
    engine::json::Value Write() const override;

    // The bank item bought.
    std::int32_t pos = 0;
    Nullable<std::string> sign;
    Nullable<std::string> data;
    Nullable<std::string> test_pos;
    Nullable<std::string> transaction_id;
    Nullable<std::string> userId;
    Nullable<std::string> product_info;
};

ENGINE_JSON_RECORD(PaymentRequest);

class PaymentOperation : public BaseApiOperation<PaymentRequest> {
public:
    using Request = PaymentRequest;

    explicit PaymentOperation(const PaymentRequest& request);
};
