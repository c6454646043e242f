#pragma once
// A party mini-game command that names the party ("id", left out at 0).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PartyGameRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
};

ENGINE_JSON_RECORD(PartyGameRequest);
