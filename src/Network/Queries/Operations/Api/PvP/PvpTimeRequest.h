#pragma once
// The entry of a scheduled contest or fair by its time id (left out at 0).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PvpTimeRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t TimeId = 0;
};

ENGINE_JSON_RECORD(PvpTimeRequest);
