/*
 * Builds an "actionrwrs" command that names one friend in "fuid", which sets it apart from the
 * other prize requests using that command.
 */
#include "Network/Queries/Operations/Api/Offers/OfferFriendInviteGetPrizeOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value OfferFriendInviteGetPrizeRequest::Write() const { return engine::json::ToJson(*this); }

OfferFriendInviteGetPrizeOperation::OfferFriendInviteGetPrizeOperation(std::int32_t offerId, std::string fuid)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    // Moves the by-value argument. The optional becomes set even when the text is empty, so "fuid"
    // is still written.
    request->FriendUid = std::move(fuid);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<OfferFriendInviteGetPrizeRequest> {
    using R = OfferFriendInviteGetPrizeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("fuid", &R::FriendUid));
    });
};

template struct engine::json::RecordCodec<OfferFriendInviteGetPrizeRequest>;
