#pragma once
// An animal house's production finished at once for crystals.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct AnimalHouseSpeedUpRequest : BaseApiRequest {
    AnimalHouseSpeedUpRequest() = default;
    explicit AnimalHouseSpeedUpRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    // Crystals paid.
    std::int32_t Money2 = 0;
};

ENGINE_JSON_RECORD(AnimalHouseSpeedUpRequest);
