#include "Network/Queries/Operations/Api/Estate/Estate2BattlePathGetReward.h"

#include <memory>

engine::json::Value Estate2BattlePathGetRewardRequest::Write() const { return engine::json::ToJson(*this); }

Estate2BattlePathGetReward::Estate2BattlePathGetReward(std::int32_t threshold)
{
    auto request = std::make_shared<Request>();
    request->ThresholdId = threshold;
    SetRequestObject(request);
}
