#pragma once
// Regions of an estate the player has seen; both estates send this shape.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct EstateViewedRegionsRequest : BaseApiRequest {
    EstateViewedRegionsRequest() = default;
    explicit EstateViewedRegionsRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::vector<std::int32_t> Regions;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(EstateViewedRegionsRequest);
