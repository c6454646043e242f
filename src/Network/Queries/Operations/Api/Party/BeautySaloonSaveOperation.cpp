#include "Network/Queries/Operations/Api/Party/BeautySaloonSaveOperation.h"

#include <algorithm>
#include <memory>
#include <utility>

engine::json::Value BeautySaloonSaveRequest::Write() const { return engine::json::ToJson(*this); }

BeautySaloonSaveOperation::BeautySaloonSaveOperation(std::int32_t partyId, std::vector<std::int32_t> cells,
    std::int32_t rewardCount)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Field = std::move(cells);
    request->Reward = std::max(rewardCount, 0);
    SetRequestObject(request);
}
