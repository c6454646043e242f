#include "Network/Queries/Operations/Api/Session/PauseTimeOperation.h"

#include <memory>

engine::json::Value PauseTimeRequest::Write() const { return engine::json::ToJson(*this); }

PauseTimeOperation::PauseTimeOperation(std::int64_t pauseTime)
{
    auto request = std::make_shared<Request>();
    request->start_sleep = pauseTime;
    SetRequestObject(request);
}
