#include "Network/Queries/Operations/Api/Story/StoryDecorUnlockOperation.h"

#include <memory>

engine::json::Value StoryDecorUnlockRequest::Write() const { return engine::json::ToJson(*this); }

StoryDecorUnlockOperation::StoryDecorUnlockOperation(std::int32_t areaId, std::int32_t decorId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->DecorNumber = decorId;
    SetRequestObject(request);
}
