/*
 * Builds the unlock request from an area and a decoration number, and maps them to "id" and "num",
 * the keys the decoration purchase uses too.
 */
#include "Network/Queries/Operations/Api/Story/StoryDecorUnlockOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryDecorUnlockRequest::Write() const { return engine::json::ToJson(*this); }

StoryDecorUnlockOperation::StoryDecorUnlockOperation(std::int32_t areaId, std::int32_t decorId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    // Stored as given: -1 has no special case here, unlike in StoryBuyDecorOperation.
    request->DecorNumber = decorId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryDecorUnlockRequest> {
    using R = StoryDecorUnlockRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("num", &R::DecorNumber));
    });
};

template struct engine::json::RecordCodec<StoryDecorUnlockRequest>;
