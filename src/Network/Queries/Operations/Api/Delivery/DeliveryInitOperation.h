#pragma once
// Starts the delivery car for a product.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct DeliveryInitRequest : BaseApiRequest {
    DeliveryInitRequest() : BaseApiRequest("scarinit") {}
    engine::json::Value Write() const override;

    std::int32_t ProductId = 0;
    // 1 for a sale offer.
    std::int32_t Offer = 0;
};

template <>
struct engine::json::Mapping<DeliveryInitRequest> {
    using R = DeliveryInitRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pid", &R::ProductId), Field("offer", &R::Offer).OmitDefault());
    });
};

class DeliveryInitOperation : public BaseApiOperation<DeliveryInitRequest> {
public:
    using Request = DeliveryInitRequest;

    DeliveryInitOperation(std::int32_t id, bool isSale);
};
