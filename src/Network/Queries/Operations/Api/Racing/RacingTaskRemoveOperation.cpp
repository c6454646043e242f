#include "Network/Queries/Operations/Api/Racing/RacingTaskRemoveOperation.h"

#include <memory>

engine::json::Value RacingTaskRemoveRequest::Write() const { return engine::json::ToJson(*this); }

RacingTaskRemoveOperation::RacingTaskRemoveOperation(const RacingTaskData& task, bool isGlobal)
{
    auto request = std::make_shared<Request>(isGlobal ? "cmmnttskgldel" : "cmmnttskdel");
    request->TaskId = task.Id;
    if (task.IsFlowerTask()) {
        request->UniqueId = task.UniqueId;
    }
    SetRequestObject(request);
}
