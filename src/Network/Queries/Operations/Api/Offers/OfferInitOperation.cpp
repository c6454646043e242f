/*
 * Fills the entry request for "actioninit". The public constructor and the season factory both end
 * in the private constructor, passing 0 and 2 as the car order.
 */
#include "Network/Queries/Operations/Api/Offers/OfferInitOperation.h"

#include <stdexcept>

OfferInitOperation::OfferInitOperation(std::int32_t userOfferId) : OfferInitOperation(userOfferId, 0) {}

std::shared_ptr<OfferInitOperation> OfferInitOperation::ForFarmerPassSeason(std::optional<std::int32_t> seasonOfferId)
{
    // Checked before the dereference below, since reading an empty optional with * is undefined
    // behaviour.
    if (!seasonOfferId) {
        throw std::invalid_argument("[OfferInitOperation] The farmer-pass season has no offer id");
    }
    return std::shared_ptr<OfferInitOperation>(new OfferInitOperation(*seasonOfferId, 2));
}

OfferInitOperation::OfferInitOperation(std::int32_t offerId, std::int32_t carOrder)
{
    auto request = std::make_shared<Request>("actioninit");
    request->OfferId = offerId;
    request->CarOrder = carOrder;
    SetRequestObject(request);
}
