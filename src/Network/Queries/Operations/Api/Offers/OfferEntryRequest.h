#pragma once
// The entry of an offer: its id, and "car_order" 2 when a farmer-pass season is
// entered (both left out at 0). Sent as "actioninit" and "actionstep".

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct OfferEntryRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::int32_t CarOrder = 0;
};

ENGINE_JSON_RECORD(OfferEntryRequest);
