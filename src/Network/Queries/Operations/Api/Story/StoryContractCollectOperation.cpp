/*
 * Fills a StoryContractSlotRequest with the action "story_end_contract"; that request's Write
 * supplies the JSON keys and the time.
 */
#include "Network/Queries/Operations/Api/Story/StoryContractCollectOperation.h"

#include <memory>

StoryContractCollectOperation::StoryContractCollectOperation(std::int32_t mapId, std::int32_t objectId,
    std::int32_t slotId)
{
    auto request = std::make_shared<Request>("story_end_contract");
    request->AreaId = mapId;
    request->ObjectId = objectId;
    request->SlotId = slotId;
    SetRequestObject(request);
}
