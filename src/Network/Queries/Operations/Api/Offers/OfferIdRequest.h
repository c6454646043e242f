#pragma once
// A command that names an offer by its id only (left out at 0).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct OfferIdRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
};

ENGINE_JSON_RECORD(OfferIdRequest);
