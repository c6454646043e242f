/*
 * Pairs the start command with an integer contract id; the request for contracts made by the
 * server uses the same command with a text id.
 */
#pragma once
// Starts a contract (a production recipe) in a slot of a building.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectContractData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct ContractStartRequest : BaseApiRequest {
    ContractStartRequest() : BaseApiRequest("contrstrt") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    // Holds the building, slot and contract ids, which the operation's constructor fills.
    RequestData::ServerObjectContractData Object;
};

ENGINE_JSON_RECORD(ContractStartRequest);

class ContractStartOperation : public BaseApiOperation<ContractStartRequest> {
public:
    using Request = ContractStartRequest;

    ContractStartOperation(std::int32_t mapId, std::int32_t slotId, std::int32_t contractId, std::int32_t objectId);
};
