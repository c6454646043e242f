#pragma once
// A party command that names the party offer ("aid", always sent).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PartyOfferRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
};

ENGINE_JSON_RECORD(PartyOfferRequest);
