/*
 * Fills an offer id and an optional link into a request in the constructor; Write turns that
 * request into JSON through the field mapping below.
 */
#include "Network/Queries/Operations/Api/Offers/OfferSGStepOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value OfferSGStepRequest::Write() const { return engine::json::ToJson(*this); }

OfferSGStepOperation::OfferSGStepOperation(std::int32_t offerId, std::optional<std::string> link)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->Link = std::move(link);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<OfferSGStepRequest> {
    using R = OfferSGStepRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // An offer id of 0 is left out; "link" has no OmitDefault, unlike "aid".
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("link", &R::Link));
    });
};

template struct engine::json::RecordCodec<OfferSGStepRequest>;
