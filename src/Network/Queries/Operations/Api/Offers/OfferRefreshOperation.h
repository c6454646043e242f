/*
 * Pairs the shared OfferIdRequest with the operation base; the command name is supplied when the
 * constructor builds the request.
 */
#pragma once
// Refreshes an offer's content.

#include "Network/Queries/Operations/Api/Offers/OfferIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class OfferRefreshOperation : public BaseApiOperation<OfferIdRequest> {
public:
    using Request = OfferIdRequest;

    explicit OfferRefreshOperation(std::int32_t offerId);
};
