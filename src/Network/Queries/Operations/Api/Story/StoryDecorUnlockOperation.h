#pragma once
// Unlocks a story decoration.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct StoryDecorUnlockRequest : BaseApiRequest {
    StoryDecorUnlockRequest() : BaseApiRequest("story_decor_unlock") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t DecorNumber = 0;
};

template <>
struct engine::json::Mapping<StoryDecorUnlockRequest> {
    using R = StoryDecorUnlockRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("num", &R::DecorNumber));
    });
};

class StoryDecorUnlockOperation : public BaseApiOperation<StoryDecorUnlockRequest> {
public:
    using Request = StoryDecorUnlockRequest;

    StoryDecorUnlockOperation(std::int32_t areaId, std::int32_t decorId);
};
