/*
 * Copies a purchase that the caller has already filled in, hands the copy to the base operation,
 * and maps its members to JSON keys.
 */
#include "Network/Queries/Operations/Api/Payment/ChinaPaymentOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ChinaPaymentRequest::Write() const { return engine::json::ToJson(*this); }

ChinaPaymentOperation::ChinaPaymentOperation(const ChinaPaymentRequest& request)
{
    SetRequestObject(std::make_shared<Request>(request));
}

template <>
struct engine::json::Mapping<ChinaPaymentRequest> {
    using R = ChinaPaymentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The strings are the JSON keys, "pay_extand" with this spelling included; renaming a
        // member does not change its key.
        return std::make_tuple(Field("pos", &R::pos), Field("uni_pos", &R::uni_pos), Field("order_id", &R::order_id),
            Field("goods_id", &R::goods_id), Field("pay_extand", &R::pay_extand), Field("product_id", &R::product_id));
    });
};

template struct engine::json::RecordCodec<ChinaPaymentRequest>;
