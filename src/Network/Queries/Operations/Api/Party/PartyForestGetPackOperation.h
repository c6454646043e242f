#pragma once
// Takes a party forest pack, for a watched advert when one is given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PartyForestGetPackRequest : BaseApiRequest {
    PartyForestGetPackRequest() : BaseApiRequest("party_forest_pack") {}
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    std::int32_t Pack = 0;
};

ENGINE_JSON_RECORD(PartyForestGetPackRequest);

class PartyForestGetPackOperation : public BaseApiOperation<PartyForestGetPackRequest> {
public:
    using Request = PartyForestGetPackRequest;

    PartyForestGetPackOperation(std::int32_t partyId, std::int32_t pack, const AdOptions* adOptions);
};
