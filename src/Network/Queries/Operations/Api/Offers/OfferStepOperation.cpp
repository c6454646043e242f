/*
 * Turns an offer id and a paid flag into an "actionstep" request, serialised through the mapping
 * below.
 */
#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value OfferStepRequest::Write() const { return engine::json::ToJson(*this); }

OfferStepOperation::OfferStepOperation(std::int32_t offerId, bool payed)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    // The flag travels as an integer: true gives "pay" 1, false gives 0, which OmitDefault then
    // leaves out.
    request->Pay = payed ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<OfferStepRequest> {
    using R = OfferStepRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("pay", &R::Pay).OmitDefault());
    });
};

template struct engine::json::RecordCodec<OfferStepRequest>;
