#include "Network/Queries/Operations/Api/Story/StoryBuySlotOperation.h"

#include <memory>

engine::json::Value StoryBuySlotRequest::Write() const { return engine::json::ToJson(*this); }

StoryBuySlotOperation::StoryBuySlotOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->ObjectId = objectId;
    request->SlotId = slotId;
    SetRequestObject(request);
}
