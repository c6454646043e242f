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

template <>
struct engine::json::Mapping<NewspaperSendAuctionDataRequest> {
    using R = NewspaperSendAuctionDataRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("c", &R::Cost));
    });
};

class NewspaperSendAuctionDataOperation : public BaseApiOperation<NewspaperSendAuctionDataRequest> {
public:
    using Request = NewspaperSendAuctionDataRequest;

    explicit NewspaperSendAuctionDataOperation(std::string cost);
};
