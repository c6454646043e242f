#pragma once
// A chest of the party forest (both left out at 0).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PartyForestChestRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    std::int32_t Chest = 0;
};

ENGINE_JSON_RECORD(PartyForestChestRequest);
