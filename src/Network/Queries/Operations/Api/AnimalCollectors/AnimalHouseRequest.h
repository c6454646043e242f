#pragma once
// The animal house (bees, dogs, hedgehogs, squirrels) of a map, named by its area.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct AnimalHouseRequest : BaseApiRequest {
    AnimalHouseRequest() = default;
    explicit AnimalHouseRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(AnimalHouseRequest);
