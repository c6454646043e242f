#pragma once
// Fills a train box (order). Of the second advert, the one that doubles the
// wagon's reward, only the point id is sent.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct TrainBoxCompleteRequest : BaseApiRequest {
    TrainBoxCompleteRequest() : BaseApiRequest("trainorderend") {}
    engine::json::Value Write() const override;

    std::int32_t BoxId = 0;
    std::int32_t Ticket = 0;
    std::int32_t DoubleRewardPointId = 0;
};

template <>
struct engine::json::Mapping<TrainBoxCompleteRequest> {
    using R = TrainBoxCompleteRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::BoxId), Field("ticket", &R::Ticket).OmitDefault(),
            Field("adp_reward_id", &R::DoubleRewardPointId).OmitDefault());
    });
};

class TrainBoxCompleteOperation : public BaseApiOperation<TrainBoxCompleteRequest> {
public:
    using Request = TrainBoxCompleteRequest;

    TrainBoxCompleteOperation(std::int32_t id, bool byTicket, const AdOptions* adOptions,
        const AdOptions* adOptionsDoubleVagon);
};
