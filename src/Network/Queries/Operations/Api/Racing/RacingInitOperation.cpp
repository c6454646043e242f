/*
 * Puts a schedule id and an animal id into a race entry request, hands it to the base operation
 * and maps both to JSON.
 */
#include "Network/Queries/Operations/Api/Racing/RacingInitOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value RacingInitRequest::Write() const { return engine::json::ToJson(*this); }

RacingInitOperation::RacingInitOperation(std::int32_t sid, std::int32_t aid)
{
    auto request = std::make_shared<Request>();
    request->ScheduleId = sid;
    request->AnimalId = aid;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<RacingInitRequest> {
    using R = RacingInitRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The schedule id travels as "tid"; both keys are written even at 0.
        return std::make_tuple(Field("tid", &R::ScheduleId), Field("aid", &R::AnimalId));
    });
};

template struct engine::json::RecordCodec<RacingInitRequest>;
