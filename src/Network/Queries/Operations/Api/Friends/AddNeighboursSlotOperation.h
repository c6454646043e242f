#pragma once
// Buys one more neighbour slot; "k" is the friends model's add-slot step.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AddNeighboursSlotRequest : BaseApiRequest {
    AddNeighboursSlotRequest() : BaseApiRequest("nghbrbuyslot") {}
    engine::json::Value Write() const override;

    std::int32_t K = 0;
};

template <>
struct engine::json::Mapping<AddNeighboursSlotRequest> {
    using R = AddNeighboursSlotRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("k", &R::K));
    });
};

class AddNeighboursSlotOperation : public BaseApiOperation<AddNeighboursSlotRequest> {
public:
    using Request = AddNeighboursSlotRequest;

    explicit AddNeighboursSlotOperation(std::int32_t k);
};
