#pragma once
// Deletes an estate order. Neither slot 0 nor a negative slot sends "slot".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstateOrdersDeleteRequest : BaseApiRequest {
    EstateOrdersDeleteRequest() : BaseApiRequest("estate_order_delete") {}
    engine::json::Value Write() const override;

    std::int32_t Slot = 0;
};

template <>
struct engine::json::Mapping<EstateOrdersDeleteRequest> {
    using R = EstateOrdersDeleteRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot", &R::Slot).OmitDefault());
    });
};

class EstateOrdersDeleteOperation : public BaseApiOperation<EstateOrdersDeleteRequest> {
public:
    using Request = EstateOrdersDeleteRequest;

    explicit EstateOrdersDeleteOperation(std::int32_t slotId);
};
