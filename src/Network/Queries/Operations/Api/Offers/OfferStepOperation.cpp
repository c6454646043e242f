#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"

#include <memory>

engine::json::Value OfferStepRequest::Write() const { return engine::json::ToJson(*this); }

OfferStepOperation::OfferStepOperation(std::int32_t offerId, bool payed)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->Pay = payed ? 1 : 0;
    SetRequestObject(request);
}
