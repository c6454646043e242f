/*
 * Defines the Chinese stores' form of the "payment" request and its operation; the caller fills
 * the request first, then passes it to the constructor.
 */
#pragma once
// A purchase in the Chinese stores, confirmed with the server ("payment").

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct ChinaPaymentRequest : BaseApiRequest {
    ChinaPaymentRequest() : BaseApiRequest("payment") {}
    engine::json::Value Write() const override;

    std::int32_t pos = 0;
    Nullable<std::string> uni_pos;
    Nullable<std::string> order_id;
    Nullable<std::string> goods_id;
    Nullable<std::string> pay_extand;
    Nullable<std::string> product_id;
};

ENGINE_JSON_RECORD(ChinaPaymentRequest);

class ChinaPaymentOperation : public BaseApiOperation<ChinaPaymentRequest> {
public:
    using Request = ChinaPaymentRequest;

    // The request is copied on construction, so changes the caller makes to its own object
    // afterwards do not reach the operation.
    explicit ChinaPaymentOperation(const ChinaPaymentRequest& request);
};
