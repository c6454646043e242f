/*
 * Builds an "actionrwrs" command that the "buy" field marks as a purchase; the prize operations
 * use the same command with other fields.
 */
#include "Network/Queries/Operations/Api/Offers/OfferBuyOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value OfferBuyRequest::Write() const { return engine::json::ToJson(*this); }

OfferBuyOperation::OfferBuyOperation(std::int32_t offerId, std::optional<std::int32_t> p)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    // A nullopt position stays unset and is left out, while position 0 is a real value and is
    // sent.
    request->Position = p;
    request->Buy = 1;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<OfferBuyRequest> {
    using R = OfferBuyRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("p", &R::Position),
            Field("buy", &R::Buy));
    });
};

template struct engine::json::RecordCodec<OfferBuyRequest>;
