/*
 * Builds the decoration purchase from an area and a decoration number, and maps the two members to
 * the keys "id" and "num".
 */
#include "Network/Queries/Operations/Api/Story/StoryBuyDecorOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryBuyDecorRequest::Write() const { return engine::json::ToJson(*this); }

StoryBuyDecorOperation::StoryBuyDecorOperation(std::int32_t areaId, std::int32_t decorId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    // For -1 the optional stays empty, which means all decorations. Every other number is stored,
    // 0 included, so 5 is sent as "num" 5.
    if (decorId != -1) {
        request->DecorNumber = decorId;
    }
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryBuyDecorRequest> {
    using R = StoryBuyDecorRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("num", &R::DecorNumber));
    });
};

template struct engine::json::RecordCodec<StoryBuyDecorRequest>;
