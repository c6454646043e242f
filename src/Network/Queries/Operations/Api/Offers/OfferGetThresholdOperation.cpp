/*
 * Builds an "actionrwrs" command for a threshold reward, reducing the threshold id and close
 * arguments to values the mapping drops at 0.
 */
#include "Network/Queries/Operations/Api/Offers/OfferGetThresholdOperation.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <memory>

engine::json::Value OfferGetThresholdRequest::Write() const { return engine::json::ToJson(*this); }

OfferGetThresholdOperation::OfferGetThresholdOperation(std::int32_t offerId, std::int32_t thresholdId,
    std::int32_t close)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    // A negative id falls to 0 and so makes the same request as asking for every open threshold.
    request->ThresholdId = std::max(thresholdId, 0);
    // Any positive value counts as 1: 5 sends 1, while 0 and -2 send no "close".
    request->Close = close > 0 ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<OfferGetThresholdRequest> {
    using R = OfferGetThresholdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("id", &R::ThresholdId).OmitDefault(),
            Field("close", &R::Close).OmitDefault());
    });
};

template struct engine::json::RecordCodec<OfferGetThresholdRequest>;
