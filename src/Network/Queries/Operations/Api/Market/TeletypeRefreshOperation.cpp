/*
 * Builds a "teletypeup" request with the buy flag and the advert options, and maps the flag to
 * JSON.
 */
#include "Network/Queries/Operations/Api/Market/TeletypeRefreshOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value TeletypeRefreshRequest::Write() const { return engine::json::ToJson(*this); }

TeletypeRefreshOperation::TeletypeRefreshOperation(std::int32_t buy, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->Buy = buy;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<TeletypeRefreshRequest> {
    using R = TeletypeRefreshRequest;
    // A buy value of 0 is omitted, so an unpaid refresh has no "buy" key, while 1 is written as
    // "buy": 1.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("buy", &R::Buy).OmitDefault());
    });
};

template struct engine::json::RecordCodec<TeletypeRefreshRequest>;
