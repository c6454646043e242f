#pragma once
// A beauty salon command that names the party ("id", always sent).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PartyIdRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
};

ENGINE_JSON_RECORD(PartyIdRequest);
