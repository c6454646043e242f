#pragma once
// Buys an offer (or a free pass threshold) for its price; "buy" is always 1.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct OfferBuyRequest : BaseApiRequest {
    OfferBuyRequest() : BaseApiRequest("actionrwrs") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::optional<std::int32_t> Position;
    std::optional<std::int32_t> Buy;
};

ENGINE_JSON_RECORD(OfferBuyRequest);

class OfferBuyOperation : public BaseApiOperation<OfferBuyRequest> {
public:
    using Request = OfferBuyRequest;

    explicit OfferBuyOperation(std::int32_t offerId, std::optional<std::int32_t> p = std::nullopt);
};
