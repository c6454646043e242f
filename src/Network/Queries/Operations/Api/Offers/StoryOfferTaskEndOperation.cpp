#include "Network/Queries/Operations/Api/Offers/StoryOfferTaskEndOperation.h"

#include <memory>

engine::json::Value StoryOfferTaskEndRequest::Write() const { return engine::json::ToJson(*this); }

StoryOfferTaskEndOperation::StoryOfferTaskEndOperation(std::int32_t offerId, std::int32_t taskId)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->TaskId = taskId;
    SetRequestObject(request);
}
