#pragma once
// When the application went to the background ("sleep"), sent once it is back.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PauseTimeRequest : BaseApiRequest {
    PauseTimeRequest() : BaseApiRequest("sleep") {}
    engine::json::Value Write() const override;

    std::int64_t start_sleep = 0;
};

ENGINE_JSON_RECORD(PauseTimeRequest);

class PauseTimeOperation : public BaseApiOperation<PauseTimeRequest> {
public:
    using Request = PauseTimeRequest;

    explicit PauseTimeOperation(std::int64_t pauseTime);
};
