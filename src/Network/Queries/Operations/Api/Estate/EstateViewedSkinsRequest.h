#pragma once
// Skins of an estate object the player has seen; both estates send this shape.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct EstateViewedSkinsRequest : BaseApiRequest {
    EstateViewedSkinsRequest() = default;
    explicit EstateViewedSkinsRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t ObjectId = 0;
    std::vector<std::int32_t> Skins;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(EstateViewedSkinsRequest);
