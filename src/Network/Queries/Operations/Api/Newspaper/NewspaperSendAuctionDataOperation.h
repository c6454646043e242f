/*
 * Defines the bid record with its fixed "auction" command and the operation that fills it from the
 * caller's string.
 */
#pragma once
// Places a bid in the newspaper auction; the bid travels as text.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct NewspaperSendAuctionDataRequest : BaseApiRequest {
    NewspaperSendAuctionDataRequest() : BaseApiRequest("auction") {}
    engine::json::Value Write() const override;

    Nullable<std::string> Cost;
};

ENGINE_JSON_RECORD(NewspaperSendAuctionDataRequest);

class NewspaperSendAuctionDataOperation : public BaseApiOperation<NewspaperSendAuctionDataRequest> {
public:
    using Request = NewspaperSendAuctionDataRequest;

    // Taken by value so that a caller can move the string in; the constructor then moves it on.
    explicit NewspaperSendAuctionDataOperation(std::string cost);
};
