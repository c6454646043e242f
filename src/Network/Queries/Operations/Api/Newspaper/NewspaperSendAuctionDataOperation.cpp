#include "Network/Queries/Operations/Api/Newspaper/NewspaperSendAuctionDataOperation.h"

#include <memory>
#include <utility>

engine::json::Value NewspaperSendAuctionDataRequest::Write() const { return engine::json::ToJson(*this); }

NewspaperSendAuctionDataOperation::NewspaperSendAuctionDataOperation(std::string cost)
{
    auto request = std::make_shared<Request>();
    request->Cost = std::move(cost);
    SetRequestObject(request);
}
