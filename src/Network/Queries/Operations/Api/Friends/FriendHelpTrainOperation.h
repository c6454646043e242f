/*
 * Declares the request record and the operation that fills it from a box, a friend and the means
 * of payment.
 */
#pragma once
// Fills a box of a friend's train; "ticket" is always sent, 1 for a ticket.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct FriendHelpTrainRequest : BaseApiRequest {
    FriendHelpTrainRequest() : BaseApiRequest("frndtrainhelp") {}
    engine::json::Value Write() const override;

    std::int32_t BoxId = 0;
    // Null until assigned; the operation's constructor assigns it in each case, even from an empty
    // string.
    Nullable<std::string> FriendId;
    std::int32_t Ticket = 0;
};

ENGINE_JSON_RECORD(FriendHelpTrainRequest);

class FriendHelpTrainOperation : public BaseApiOperation<FriendHelpTrainRequest> {
public:
    using Request = FriendHelpTrainRequest;

    FriendHelpTrainOperation(std::int32_t id, std::string friendId, bool byTicket);
};
