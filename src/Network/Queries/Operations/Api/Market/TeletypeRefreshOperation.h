/*
 * The request says whether the refresh is paid; the operation takes that as a number, not a bool,
 * and stores it unchanged, with the advert options added on top.
 */
#pragma once
// Refreshes the teletype's trade adverts.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct TeletypeRefreshRequest : BaseApiRequest {
    TeletypeRefreshRequest() : BaseApiRequest("teletypeup") {}
    engine::json::Value Write() const override;

    // 1 when the refresh is paid.
    std::int32_t Buy = 0;
};

ENGINE_JSON_RECORD(TeletypeRefreshRequest);

class TeletypeRefreshOperation : public BaseApiOperation<TeletypeRefreshRequest> {
public:
    using Request = TeletypeRefreshRequest;

    TeletypeRefreshOperation(std::int32_t buy, const AdOptions* adOptions);
};
