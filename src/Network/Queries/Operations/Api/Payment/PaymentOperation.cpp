/*
 * Copies a filled purchase request into the operation and maps the store's data to JSON keys.
 */
#include "Network/Queries/Operations/Api/Payment/PaymentOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PaymentRequest::Write() const { return engine::json::ToJson(*this); }

PaymentOperation::PaymentOperation(const PaymentRequest& request) { SetRequestObject(std::make_shared<Request>(request)); }

template <>
struct engine::json::Mapping<PaymentRequest> {
    using R = PaymentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // No field here is marked OmitDefault, so position 0 is still written as "pos". A new
        // member needs its own entry in this list to reach the JSON.
        return std::make_tuple(Field("pos", &R::pos), Field("sign", &R::sign), Field("data", &R::data),
            Field("test_pos", &R::test_pos), Field("transaction_id", &R::transaction_id), Field("userId", &R::userId),
            Field("product_info", &R::product_info));
    });
};

template struct engine::json::RecordCodec<PaymentRequest>;
