#include "Network/Queries/Operations/Api/Racing/RacingGetThresholdRewardOperation.h"

#include <memory>
#include <utility>

engine::json::Value RacingGetThresholdRewardRequest::Write() const { return engine::json::ToJson(*this); }

RacingGetThresholdRewardOperation::RacingGetThresholdRewardOperation(std::optional<std::string> its)
{
    auto request = std::make_shared<Request>();
    request->Items = std::move(its);
    SetRequestObject(request);
}
