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

ENGINE_JSON_RECORD(AddNeighboursSlotRequest);

class AddNeighboursSlotOperation : public BaseApiOperation<AddNeighboursSlotRequest> {
public:
    using Request = AddNeighboursSlotRequest;

    explicit AddNeighboursSlotOperation(std::int32_t k);
};
