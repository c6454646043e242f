#include "Network/Queries/Operations/Api/Offers/StoryOfferEndOperation.h"

#include <memory>

engine::json::Value StoryOfferEndRequest::Write() const { return engine::json::ToJson(*this); }

StoryOfferEndOperation::StoryOfferEndOperation(std::int32_t offerId)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    SetRequestObject(request);
}
