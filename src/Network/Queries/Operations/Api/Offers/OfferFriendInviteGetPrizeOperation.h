/*
 * Holds the record, whose command is fixed at construction, and the operation that fills it from
 * an offer id and a friend id.
 */
#pragma once
// Takes an invite offer's prize for one invited friend.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct OfferFriendInviteGetPrizeRequest : BaseApiRequest {
    OfferFriendInviteGetPrizeRequest() : BaseApiRequest("actionrwrs") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    // Unset until the operation assigns it, which its constructor does on each call.
    std::optional<std::string> FriendUid;
};

ENGINE_JSON_RECORD(OfferFriendInviteGetPrizeRequest);

class OfferFriendInviteGetPrizeOperation : public BaseApiOperation<OfferFriendInviteGetPrizeRequest> {
public:
    using Request = OfferFriendInviteGetPrizeRequest;

    OfferFriendInviteGetPrizeOperation(std::int32_t offerId, std::string fuid);
};
