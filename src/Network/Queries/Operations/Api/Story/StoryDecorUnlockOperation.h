/*
 * Pairs the unlock request with the operation that fills it from an area id and a decoration id.
 */
#pragma once
// Unlocks a story decoration.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct StoryDecorUnlockRequest : BaseApiRequest {
    StoryDecorUnlockRequest() : BaseApiRequest("story_decor_unlock") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    // A plain integer, not an optional as in StoryBuyDecorRequest, so there is no state for "no
    // number".
    std::int32_t DecorNumber = 0;
};

ENGINE_JSON_RECORD(StoryDecorUnlockRequest);

class StoryDecorUnlockOperation : public BaseApiOperation<StoryDecorUnlockRequest> {
public:
    using Request = StoryDecorUnlockRequest;

    StoryDecorUnlockOperation(std::int32_t areaId, std::int32_t decorId);
};
