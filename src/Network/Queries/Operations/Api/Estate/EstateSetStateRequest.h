#pragma once
// The interactive state of an estate object; both estates send this shape.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct EstateSetStateRequest : BaseApiRequest {
    EstateSetStateRequest() = default;
    explicit EstateSetStateRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t ObjectId = 0;
    std::int32_t State = 0;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(EstateSetStateRequest);
