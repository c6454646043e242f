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

template <>
struct engine::json::Mapping<ChinaPaymentRequest> {
    using R = ChinaPaymentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pos", &R::pos), Field("uni_pos", &R::uni_pos), Field("order_id", &R::order_id),
            Field("goods_id", &R::goods_id), Field("pay_extand", &R::pay_extand), Field("product_id", &R::product_id));
    });
};

class ChinaPaymentOperation : public BaseApiOperation<ChinaPaymentRequest> {
public:
    using Request = ChinaPaymentRequest;

    explicit ChinaPaymentOperation(const ChinaPaymentRequest& request);
};
