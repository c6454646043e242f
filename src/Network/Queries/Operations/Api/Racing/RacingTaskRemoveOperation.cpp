/*
 * Builds the request to drop a race task, with the action picked by the global flag and the unique
 * id added for relay tasks only.
 */
#include "Network/Queries/Operations/Api/Racing/RacingTaskRemoveOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<RacingTaskRemoveRequest> {
    using R = RacingTaskRemoveRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // An id of 0 is left out here, whereas the take request writes it, so a relay task with id
        // 0 goes out with "uniq_id" alone.
        return std::make_tuple(Field("id", &R::TaskId).OmitDefault(), Field("uniq_id", &R::UniqueId));
    });
};

template struct engine::json::RecordCodec<RacingTaskRemoveRequest>;
