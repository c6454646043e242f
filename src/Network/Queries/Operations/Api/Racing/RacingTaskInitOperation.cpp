/*
 * Translates a race task into a take-task request, choosing what to send for its unique id and
 * item, and maps the result to JSON.
 */
#include "Network/Queries/Operations/Api/Racing/RacingTaskInitOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <string>

engine::json::Value RacingTaskInitRequest::Write() const { return engine::json::ToJson(*this); }

RacingTaskInitOperation::RacingTaskInitOperation(const RacingTaskData& task)
{
    auto request = std::make_shared<Request>();
    request->TaskId = task.Id;
    // A relay count of 0 or less leaves UniqueId unset.
    if (task.IsFlowerTask()) {
        request->UniqueId = task.UniqueId;
    }
    request->Type = task.TaskType;
    // Item 15 with count 3 gives "15:3"; a task without an item gives an empty text, and its count
    // is not sent.
    request->Items = task.ItemId ? std::to_string(*task.ItemId) + ":" + std::to_string(task.Count) : std::string();
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<RacingTaskInitRequest> {
    using R = RacingTaskInitRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::TaskId), Field("uniq_id", &R::UniqueId), Field("type", &R::Type),
            Field("its", &R::Items));
    });
};

template struct engine::json::RecordCodec<RacingTaskInitRequest>;
