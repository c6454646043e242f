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

template <>
struct engine::json::Mapping<PaymentRequest> {
    using R = PaymentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pos", &R::pos), Field("sign", &R::sign), Field("data", &R::data),
            Field("test_pos", &R::test_pos), Field("transaction_id", &R::transaction_id), Field("userId", &R::userId),
            Field("product_info", &R::product_info));
    });
};

class PaymentOperation : public BaseApiOperation<PaymentRequest> {
public:
    using Request = PaymentRequest;

    explicit PaymentOperation(const PaymentRequest& request);
};
