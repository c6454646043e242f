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

ENGINE_JSON_RECORD(TrainBoxCompleteRequest);

class TrainBoxCompleteOperation : public BaseApiOperation<TrainBoxCompleteRequest> {
public:
    using Request = TrainBoxCompleteRequest;

    TrainBoxCompleteOperation(std::int32_t id, bool byTicket, const AdOptions* adOptions,
        const AdOptions* adOptionsDoubleVagon);
};
