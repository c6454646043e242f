#pragma once
// Clears the contest store after the prize, the way the caller chose.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PvpClearStoreRequest : BaseApiRequest {
    PvpClearStoreRequest() : BaseApiRequest("fairclrstore") {}
    engine::json::Value Write() const override;

    std::int32_t PvpType = 0;
    std::int32_t ClearType = 0;
};

ENGINE_JSON_RECORD(PvpClearStoreRequest);

class PvpClearStoreOperation : public BaseApiOperation<PvpClearStoreRequest> {
public:
    using Request = PvpClearStoreRequest;

    PvpClearStoreOperation(std::int32_t pvpType, std::int32_t clearType);
};
