#include "Network/Queries/Operations/Api/Offers/BeagleIslandGetRewardOperation.h"

#include <memory>

engine::json::Value BeagleIslandGetRewardRequest::Write() const { return engine::json::ToJson(*this); }

BeagleIslandGetRewardOperation::BeagleIslandGetRewardOperation(std::int32_t islandId, std::optional<std::int32_t> adpId,
    bool openForItem, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->IslandId = islandId;
    request->adp_id = adpId;
    request->OpenForItem = openForItem;
    SetRequestObject(request);
}
