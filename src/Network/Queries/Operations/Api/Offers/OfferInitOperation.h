#pragma once
// Starts (enters) an offer. Entering a farmer-pass season also sends
// "car_order" 2; entering by offer id sends the id alone.

#include "Network/Queries/Operations/Api/Offers/OfferEntryRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <memory>
#include <optional>

class OfferInitOperation : public BaseApiOperation<OfferEntryRequest> {
public:
    using Request = OfferEntryRequest;

    explicit OfferInitOperation(std::int32_t userOfferId);

    // From a farmer-pass season's offer id; throws std::invalid_argument for a
    // season without one, which cannot be entered.
    static std::shared_ptr<OfferInitOperation> ForFarmerPassSeason(std::optional<std::int32_t> seasonOfferId);

private:
    OfferInitOperation(std::int32_t offerId, std::int32_t carOrder);
};
