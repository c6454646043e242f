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

template <>
struct engine::json::Mapping<OfferGetPrizeWeekTaskRequest> {
    using R = OfferGetPrizeWeekTaskRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("week", &R::Week).OmitDefault(),
            Field("task_num", &R::TaskNumber).OmitDefault(), Field("close", &R::Close).OmitDefault());
    });
};

class OfferGetPrizeWeekTaskOperation : public BaseApiOperation<OfferGetPrizeWeekTaskRequest> {
public:
    using Request = OfferGetPrizeWeekTaskRequest;

    OfferGetPrizeWeekTaskOperation(std::int32_t offerId, std::int32_t week, std::int32_t day, bool isEnd,
        const AdOptions* adOptions);
};
