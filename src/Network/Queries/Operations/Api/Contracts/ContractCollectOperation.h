/*
 * Keeps the area beside a nested record for the building and slot, unlike the removal request,
 * which holds the three ids flat.
 */
#pragma once
// Collects the product of a finished contract.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectContractCollectData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct ContractCollectRequest : BaseApiRequest {
    ContractCollectRequest() : BaseApiRequest("contrend") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    RequestData::ServerObjectContractCollectData Object;
};

ENGINE_JSON_RECORD(ContractCollectRequest);

class ContractCollectOperation : public BaseApiOperation<ContractCollectRequest> {
public:
    using Request = ContractCollectRequest;

    // The three ids are plain integers, so swapped arguments still compile; the order is map,
    // object, slot.
    ContractCollectOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t slotId);
};
