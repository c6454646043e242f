/*
 * Builds the speed-up request from a task and a payment, either crystals or a ticket, and maps it
 * to JSON.
 */
#include "Network/Queries/Operations/Api/Racing/RacingTaskSpeeupOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value RacingTaskSpeeupRequest::Write() const { return engine::json::ToJson(*this); }

RacingTaskSpeeupOperation::RacingTaskSpeeupOperation(const RacingTaskData& task, std::int32_t money2, bool forTicket)
{
    auto request = std::make_shared<Request>();
    request->TaskId = task.Id;
    request->Money2 = money2;
    // The flag leaves Money2 as passed, so a price of 5 with a ticket sends both "c": 5 and
    // "ticket": 1.
    request->Ticket = forTicket ? 1 : 0;
    if (task.IsFlowerTask()) {
        request->UniqueId = task.UniqueId;
    }
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<RacingTaskSpeeupRequest> {
    using R = RacingTaskSpeeupRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // "c" is written even at 0, "ticket" only when it is 1.
        return std::make_tuple(Field("id", &R::TaskId), Field("c", &R::Money2),
            Field("ticket", &R::Ticket).OmitDefault(), Field("uniq_id", &R::UniqueId));
    });
};

template struct engine::json::RecordCodec<RacingTaskSpeeupRequest>;
