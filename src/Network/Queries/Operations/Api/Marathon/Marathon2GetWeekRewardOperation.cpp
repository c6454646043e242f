#include "Network/Queries/Operations/Api/Marathon/Marathon2GetWeekRewardOperation.h"

#include <memory>

engine::json::Value Marathon2GetWeekRewardRequest::Write() const { return engine::json::ToJson(*this); }

Marathon2GetWeekRewardOperation::Marathon2GetWeekRewardOperation(std::int32_t week, std::int32_t day)
{
    auto request = std::make_shared<Request>();
    request->Week = week;
    request->Day = day;
    SetRequestObject(request);
}
