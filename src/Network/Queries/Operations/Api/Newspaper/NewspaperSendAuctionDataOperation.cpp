/*
 * Builds the auction bid command: the constructor moves the caller's text into the request, and
 * the mapping writes it under "c".
 */
#include "Network/Queries/Operations/Api/Newspaper/NewspaperSendAuctionDataOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value NewspaperSendAuctionDataRequest::Write() const { return engine::json::ToJson(*this); }

NewspaperSendAuctionDataOperation::NewspaperSendAuctionDataOperation(std::string cost)
{
    auto request = std::make_shared<Request>();
    // No parsing or range check happens here; the text is kept exactly as the caller gave it.
    request->Cost = std::move(cost);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<NewspaperSendAuctionDataRequest> {
    using R = NewspaperSendAuctionDataRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("c", &R::Cost));
    });
};

template struct engine::json::RecordCodec<NewspaperSendAuctionDataRequest>;
