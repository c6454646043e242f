#pragma once
// Activates an estate order slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstateOrdersActivationRequest : BaseApiRequest {
    EstateOrdersActivationRequest() : BaseApiRequest("estate_order_activation") {}
    engine::json::Value Write() const override;

    std::int32_t Slot = 0;
};

template <>
struct engine::json::Mapping<EstateOrdersActivationRequest> {
    using R = EstateOrdersActivationRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot", &R::Slot));
    });
};

class EstateOrdersActivationOperation : public BaseApiOperation<EstateOrdersActivationRequest> {
public:
    using Request = EstateOrdersActivationRequest;

    explicit EstateOrdersActivationOperation(std::int32_t slotId);
};
