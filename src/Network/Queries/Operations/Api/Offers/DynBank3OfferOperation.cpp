#include "Network/Queries/Operations/Api/Offers/DynBank3OfferOperation.h"

#include <memory>
#include <utility>

engine::json::Value DynBank3OfferRequest::Write() const { return engine::json::ToJson(*this); }

DynBank3OfferOperation::DynBank3OfferOperation(std::int32_t offerId, std::vector<std::int32_t> selecedItems)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->Selected = std::move(selecedItems);
    SetRequestObject(request);
}
