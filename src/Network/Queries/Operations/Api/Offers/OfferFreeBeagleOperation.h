#pragma once
// Takes the free beagle of a beagle offer.

#include "Network/Queries/Operations/Api/Offers/OfferIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class OfferFreeBeagleOperation : public BaseApiOperation<OfferIdRequest> {
public:
    using Request = OfferIdRequest;

    explicit OfferFreeBeagleOperation(std::int32_t offerId);
};
