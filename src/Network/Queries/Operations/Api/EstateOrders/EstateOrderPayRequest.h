#pragma once
// An estate order slot paid for in crystals (buying its goods or speeding it up).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct EstateOrderPayRequest : BaseApiRequest {
    EstateOrderPayRequest() = default;
    explicit EstateOrderPayRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t Slot = 0;
    // Crystals paid.
    std::int32_t Money2 = 0;
};

ENGINE_JSON_RECORD(EstateOrderPayRequest);
