#pragma once
// Starts a contract made by the server, whose id is a text; the same command
// as a catalogue contract's start.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectDynamicContractData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct DynamicContractStartRequest : BaseApiRequest {
    DynamicContractStartRequest() : BaseApiRequest("contrstrt") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    RequestData::ServerObjectDynamicContractData Object;
};

ENGINE_JSON_RECORD(DynamicContractStartRequest);

class DynamicContractStartOperation : public BaseApiOperation<DynamicContractStartRequest> {
public:
    using Request = DynamicContractStartRequest;

    DynamicContractStartOperation(std::int32_t mapId, std::int32_t slotId, std::string contractId,
        std::int32_t objectId);
};
