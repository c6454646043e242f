/*
 * Builds the "actionrwrs" prize command in two ways that share one record. The public constructor
 * fills the general fields, while ForBeagle fills the beagle fields and passes the finished
 * request to the private constructor. Fields that one form does not touch keep their defaults, and
 * the mapping drops them.
 */
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"

#include "engine/json/RecordCodec.h"

#include <utility>

engine::json::Value OfferGetPrizeRequest::Write() const { return engine::json::ToJson(*this); }

OfferGetPrizeOperation::OfferGetPrizeOperation(std::int32_t offerId, std::optional<std::int32_t> p,
    const AdOptions* adOptions, bool forTicket, std::optional<std::int32_t> endOffer,
    std::optional<std::int32_t> showPos, std::optional<std::int32_t> priority)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->OfferId = offerId;
    request->Position = p;
    if (forTicket) {
        // Without a ticket the field stays unset, so it is never sent as 0.
        request->Ticket = 1;
    }
    // The optionals are copied as they are: an explicit 0 is sent, nullopt is dropped.
    request->Close = endOffer;
    request->ShowPosition = showPos;
    request->Priority = priority;
    SetRequestObject(request);
}

std::shared_ptr<OfferGetPrizeOperation> OfferGetPrizeOperation::ForBeagle(
    std::int32_t beagleOfferId, bool isForMoney, std::optional<std::int32_t> advertId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->OfferId = beagleOfferId;
    request->OpenForItem = isForMoney;
    request->adp_id = advertId;
    // The constructor is private, so std::make_shared cannot reach it; plain new works inside this
    // member.
    return std::shared_ptr<OfferGetPrizeOperation>(new OfferGetPrizeOperation(std::move(request)));
}

OfferGetPrizeOperation::OfferGetPrizeOperation(std::shared_ptr<Request> request)
{
    SetRequestObject(std::move(request));
}

template <>
struct engine::json::Mapping<OfferGetPrizeRequest> {
    using R = OfferGetPrizeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("p", &R::Position),
            Field("ticket", &R::Ticket), Field("close", &R::Close), Field("show_pos", &R::ShowPosition),
            Field("prio", &R::Priority), Field("adp_id", &R::adp_id), Field("open_it", &R::OpenForItem).OmitDefault());
    });
};

template struct engine::json::RecordCodec<OfferGetPrizeRequest>;
