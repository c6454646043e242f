#pragma once
// Takes a week-task prize of a flower offer; week and day are sent only above 0,
// "close" 1 when the offer ends with this prize.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct OfferGetPrizeWeekTaskRequest : BaseApiRequest {
    OfferGetPrizeWeekTaskRequest() : BaseApiRequest("actionrwrs") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::int32_t Week = 0;
    std::int32_t TaskNumber = 0;
    std::int32_t Close = 0;
};

ENGINE_JSON_RECORD(OfferGetPrizeWeekTaskRequest);

class OfferGetPrizeWeekTaskOperation : public BaseApiOperation<OfferGetPrizeWeekTaskRequest> {
public:
    using Request = OfferGetPrizeWeekTaskRequest;

    OfferGetPrizeWeekTaskOperation(std::int32_t offerId, std::int32_t week, std::int32_t day, bool isEnd,
        const AdOptions* adOptions);
};
