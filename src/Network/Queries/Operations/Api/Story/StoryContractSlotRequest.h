#pragma once
// The contract in a slot of a story production building, with the game time
// at which the text is written ("tms"), not the time the command was made.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct StoryContractSlotRequest : BaseApiRequest {
    StoryContractSlotRequest() = default;
    explicit StoryContractSlotRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t SlotId = 0;
};

ENGINE_JSON_RECORD(StoryContractSlotRequest);
