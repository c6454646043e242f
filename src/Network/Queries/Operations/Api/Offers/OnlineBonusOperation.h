#pragma once
// Takes an online-bonus reward, or without a task asks for new online-bonus
// data. Unlike the other offer commands it always sends "aid".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct OnlineBonusRequest : BaseApiRequest {
    OnlineBonusRequest() : BaseApiRequest("actionrwrs") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::optional<std::int32_t> TaskId;
};

ENGINE_JSON_RECORD(OnlineBonusRequest);

class OnlineBonusOperation : public BaseApiOperation<OnlineBonusRequest> {
public:
    using Request = OnlineBonusRequest;

    OnlineBonusOperation(std::int32_t offerId, std::optional<std::int32_t> taskId, const AdOptions* adOptions);
};
