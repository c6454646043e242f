#pragma once
// An order slot of the grill bar, by index.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct GrillBarSlotRequest : BaseApiRequest {
    GrillBarSlotRequest() = default;
    explicit GrillBarSlotRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t SlotId = 0;
};

ENGINE_JSON_RECORD(GrillBarSlotRequest);
