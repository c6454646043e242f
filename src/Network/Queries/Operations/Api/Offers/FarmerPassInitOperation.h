#pragma once
// Sends the farmer pass's tutorial step ("actionstep" with "car_order" 2).

#include "Network/Queries/Operations/Api/Offers/OfferEntryRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class FarmerPassInitOperation : public BaseApiOperation<OfferEntryRequest> {
public:
    using Request = OfferEntryRequest;

    explicit FarmerPassInitOperation(std::int32_t offerId);
};
