#pragma once
// Completes (sells) the postman order of a slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstatePostmanOrderEndRequest : BaseApiRequest {
    EstatePostmanOrderEndRequest() : BaseApiRequest("estate2_order_end") {}
    engine::json::Value Write() const override;

    std::int32_t SlotId = 0;
};

template <>
struct engine::json::Mapping<EstatePostmanOrderEndRequest> {
    using R = EstatePostmanOrderEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot_id", &R::SlotId));
    });
};

class EstatePostmanOrderEndOperation : public BaseApiOperation<EstatePostmanOrderEndRequest> {
public:
    using Request = EstatePostmanOrderEndRequest;

    explicit EstatePostmanOrderEndOperation(std::int32_t slotId);
};
