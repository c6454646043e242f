/*
 * Copies an offer, a task and a sub-task id into one request, hands it to the operation base and
 * maps it to JSON.
 */
#include "Network/Queries/Operations/Api/Party/EndGuestTaskOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value EndGuestTaskRequest::Write() const { return engine::json::ToJson(*this); }

EndGuestTaskOperation::EndGuestTaskOperation(std::int32_t offerId, std::int32_t guestTaskId, std::int32_t subTaskId)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->TaskId = guestTaskId;
    request->SubTaskId = subTaskId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<EndGuestTaskRequest> {
    using R = EndGuestTaskRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // All three ids are written even at 0, unlike the story task command, which drops zero
        // ids.
        return std::make_tuple(Field("aid", &R::OfferId), Field("task", &R::TaskId), Field("subtask", &R::SubTaskId));
    });
};

template struct engine::json::RecordCodec<EndGuestTaskRequest>;
