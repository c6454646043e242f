#pragma once
// Empties the party submarine store: into the party storage, or sold.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PartySubmarineStoreClearRequest : BaseApiRequest {
    enum class ClearType : std::int32_t {
        ToStore = 1,
        Sell = 2,
    };

    PartySubmarineStoreClearRequest() : BaseApiRequest("party_submarine_store_clear") {}
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    // Unset (0) until the constructor gives it.
    ClearType Type{};
};

ENGINE_JSON_RECORD(PartySubmarineStoreClearRequest);

class PartySubmarineStoreClearOperation : public BaseApiOperation<PartySubmarineStoreClearRequest> {
public:
    using Request = PartySubmarineStoreClearRequest;
    using ClearType = Request::ClearType;

    PartySubmarineStoreClearOperation(std::int32_t partyId, ClearType clearType);
};
