/*
 * Builds the "trainorderend" command. The two adverts take separate ways: the first goes through
 * the common advert update, the second gives only its point id to a field of this request.
 */
#include "Network/Queries/Operations/Api/Train/TrainBoxCompleteOperation.h"

#include "engine/json/RecordCodec.h"

#include "Core/Ads/AdOptions.h"

#include <memory>

engine::json::Value TrainBoxCompleteRequest::Write() const { return engine::json::ToJson(*this); }

TrainBoxCompleteOperation::TrainBoxCompleteOperation(std::int32_t id, bool byTicket, const AdOptions* adOptions,
    const AdOptions* adOptionsDoubleVagon)
{
    auto request = std::make_shared<Request>();
    request->BoxId = id;
    request->Ticket = byTicket ? 1 : 0;
    if (adOptionsDoubleVagon != nullptr) {
        // Without this advert the field stays 0 and "adp_reward_id" is left out.
        request->DoubleRewardPointId = adOptionsDoubleVagon->Adp_id;
    }
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<TrainBoxCompleteRequest> {
    using R = TrainBoxCompleteRequest;
    // The box id is written even when it is 0, whereas "ticket" is present only when byTicket was
    // true.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::BoxId), Field("ticket", &R::Ticket).OmitDefault(),
            Field("adp_reward_id", &R::DoubleRewardPointId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<TrainBoxCompleteRequest>;
