/*
 * Builds an "actionrefresh" request carrying the offer id and hands it to the operation base.
 */
#include "Network/Queries/Operations/Api/Offers/OfferRefreshOperation.h"

#include <memory>

OfferRefreshOperation::OfferRefreshOperation(std::int32_t offerId)
{
    auto request = std::make_shared<Request>("actionrefresh");
    request->OfferId = offerId;
    SetRequestObject(request);
}
