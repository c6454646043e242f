#pragma once
// Starts a contract in a story production building.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

// "tms" follows the other keys: the game time at which the text is written.
struct StoryContractRunRequest : BaseApiRequest {
    StoryContractRunRequest() : BaseApiRequest("story_start_contract") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t ContractId = 0;
    std::int32_t SlotId = 0;
};

ENGINE_JSON_RECORD(StoryContractRunRequest);

class StoryContractRunOperation : public BaseApiOperation<StoryContractRunRequest> {
public:
    using Request = StoryContractRunRequest;

    StoryContractRunOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t contractId, std::int32_t slotId);
};
