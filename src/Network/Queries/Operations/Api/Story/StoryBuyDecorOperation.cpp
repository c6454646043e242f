#include "Network/Queries/Operations/Api/Story/StoryBuyDecorOperation.h"

#include <memory>

engine::json::Value StoryBuyDecorRequest::Write() const { return engine::json::ToJson(*this); }

StoryBuyDecorOperation::StoryBuyDecorOperation(std::int32_t areaId, std::int32_t decorId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    if (decorId != -1) {
        request->DecorNumber = decorId;
    }
    SetRequestObject(request);
}
