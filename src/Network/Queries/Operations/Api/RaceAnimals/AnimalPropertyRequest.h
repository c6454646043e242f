#pragma once
// A racing animal and one of its properties.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct AnimalPropertyRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t AnimalId = 0;
    std::int32_t PropertyId = 0;
};

ENGINE_JSON_RECORD(AnimalPropertyRequest);
