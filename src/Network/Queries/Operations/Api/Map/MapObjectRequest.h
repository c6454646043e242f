#pragma once
// An object of a map, named by its area and its id.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct MapObjectRequest : BaseApiRequest {
    MapObjectRequest() = default;
    explicit MapObjectRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
};

ENGINE_JSON_RECORD(MapObjectRequest);
