/*
 * Names the offer by id in an OfferIdRequest created under the "beagle_free" command.
 */
#include "Network/Queries/Operations/Api/Offers/OfferFreeBeagleOperation.h"

#include <memory>

OfferFreeBeagleOperation::OfferFreeBeagleOperation(std::int32_t offerId)
{
    auto request = std::make_shared<Request>("beagle_free");
    request->OfferId = offerId;
    SetRequestObject(request);
}
