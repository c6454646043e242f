#pragma once
// Clears the airship store after the prize, the way the caller chose.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AirshipClearStoreRequest : BaseApiRequest {
    AirshipClearStoreRequest() : BaseApiRequest("fair2clrstore") {}
    engine::json::Value Write() const override;

    std::int32_t ClearType = 0;
};

ENGINE_JSON_RECORD(AirshipClearStoreRequest);

class AirshipClearStoreOperation : public BaseApiOperation<AirshipClearStoreRequest> {
public:
    using Request = AirshipClearStoreRequest;

    explicit AirshipClearStoreOperation(std::int32_t clearType);
};
