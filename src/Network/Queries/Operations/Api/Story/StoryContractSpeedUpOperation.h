/*
 * Shares its request type with the collect operation, from which it differs by the action name;
 * the ids come in the order map, object, slot.
 */
#pragma once
// Speeds a story contract up.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Story/StoryContractSlotRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class StoryContractSpeedUpOperation : public BaseApiOperation<StoryContractSlotRequest> {
public:
    using Request = StoryContractSlotRequest;

    StoryContractSpeedUpOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t slotId);
};
