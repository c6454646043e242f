/*
 * Pairs the "party_submarine_map_start" request with its operation; both ids pass through the
 * constructor into the request.
 */
#pragma once
// Starts a party submarine run on one map.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PartySubmarineMapStartRequest : BaseApiRequest {
    PartySubmarineMapStartRequest() : BaseApiRequest("party_submarine_map_start") {}
    engine::json::Value Write() const override;

    // Zero is the default that the mapping leaves out, so changing these initial values also
    // changes which requests carry the keys.
    std::int32_t PartyId = 0;
    std::int32_t MapId = 0;
};

ENGINE_JSON_RECORD(PartySubmarineMapStartRequest);

class PartySubmarineMapStartOperation : public BaseApiOperation<PartySubmarineMapStartRequest> {
public:
    using Request = PartySubmarineMapStartRequest;

    PartySubmarineMapStartOperation(std::int32_t partyId, std::int32_t mapId);
};
