#pragma once
// A level of an estate entity unlocked; both estates send this shape.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct EstateUnlockLevelRequest : BaseApiRequest {
    EstateUnlockLevelRequest() = default;
    explicit EstateUnlockLevelRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t EntityId = 0;
    std::int32_t Level = 0;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(EstateUnlockLevelRequest);
