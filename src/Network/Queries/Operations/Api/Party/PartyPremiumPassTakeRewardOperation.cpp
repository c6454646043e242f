#include "Network/Queries/Operations/Api/Party/PartyPremiumPassTakeRewardOperation.h"

#include <memory>

engine::json::Value PartyPremiumPassTakeRewardRequest::Write() const { return engine::json::ToJson(*this); }

PartyPremiumPassTakeRewardOperation::PartyPremiumPassTakeRewardOperation(std::int32_t id,
    std::optional<std::int32_t> tid, std::optional<std::int32_t> ptid)
{
    auto request = std::make_shared<Request>();
    request->OfferId = id;
    request->ThresholdId = tid;
    request->PremiumThresholdId = ptid;
    SetRequestObject(request);
}
