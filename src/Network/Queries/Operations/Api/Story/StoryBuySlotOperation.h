/*
 * Pairs a request record with the operation that fills it: the constructor takes the ids, and
 * Write turns the finished record into JSON.
 */
#pragma once
// Buys a slot of a story production building.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct StoryBuySlotRequest : BaseApiRequest {
    StoryBuySlotRequest() : BaseApiRequest("story_buy_slot") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t SlotId = 0;
};

ENGINE_JSON_RECORD(StoryBuySlotRequest);

class StoryBuySlotOperation : public BaseApiOperation<StoryBuySlotRequest> {
public:
    using Request = StoryBuySlotRequest;

    // All three parameters have one type, so swapped arguments still compile.
    StoryBuySlotOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t slotId);
};
