/*
 * Reuses the shared contract slot request, so this operation adds only a constructor that takes
 * the ids in the order map, object, slot.
 */
#pragma once
// Collects a story contract.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Story/StoryContractSlotRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class StoryContractCollectOperation : public BaseApiOperation<StoryContractSlotRequest> {
public:
    using Request = StoryContractSlotRequest;

    StoryContractCollectOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t slotId);
};
