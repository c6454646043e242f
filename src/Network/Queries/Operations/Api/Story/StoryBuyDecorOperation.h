#pragma once
// Buys story decorations: one by its number, or all of them for the number -1,
// which sends no "num".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct StoryBuyDecorRequest : BaseApiRequest {
    StoryBuyDecorRequest() : BaseApiRequest("story_decor_buy") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::optional<std::int32_t> DecorNumber;
};

ENGINE_JSON_RECORD(StoryBuyDecorRequest);

class StoryBuyDecorOperation : public BaseApiOperation<StoryBuyDecorRequest> {
public:
    using Request = StoryBuyDecorRequest;

    StoryBuyDecorOperation(std::int32_t areaId, std::int32_t decorId);
};
