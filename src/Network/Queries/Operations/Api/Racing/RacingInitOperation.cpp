#include "Network/Queries/Operations/Api/Racing/RacingInitOperation.h"

#include <memory>

engine::json::Value RacingInitRequest::Write() const { return engine::json::ToJson(*this); }

RacingInitOperation::RacingInitOperation(std::int32_t sid, std::int32_t aid)
{
    auto request = std::make_shared<Request>();
    request->ScheduleId = sid;
    request->AnimalId = aid;
    SetRequestObject(request);
}
