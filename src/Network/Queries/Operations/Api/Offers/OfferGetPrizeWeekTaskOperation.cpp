/*
 * Builds an "actionrwrs" command for a week-task prize, reducing the week, day and end flag to 0
 * when they carry nothing, so that the mapping drops them.
 */
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeWeekTaskOperation.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <memory>

engine::json::Value OfferGetPrizeWeekTaskRequest::Write() const { return engine::json::ToJson(*this); }

OfferGetPrizeWeekTaskOperation::OfferGetPrizeWeekTaskOperation(std::int32_t offerId, std::int32_t week,
    std::int32_t day, bool isEnd, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->OfferId = offerId;
    // Clamping turns a negative week into 0: week -1 with day 3 sends "task_num" 3 and no "week".
    request->Week = std::max(week, 0);
    request->TaskNumber = std::max(day, 0);
    // A false flag gives 0, so "close" is absent instead of being sent as 0.
    request->Close = isEnd ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<OfferGetPrizeWeekTaskRequest> {
    using R = OfferGetPrizeWeekTaskRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("week", &R::Week).OmitDefault(),
            Field("task_num", &R::TaskNumber).OmitDefault(), Field("close", &R::Close).OmitDefault());
    });
};

template struct engine::json::RecordCodec<OfferGetPrizeWeekTaskRequest>;
