/*
 * Declares a request that fixes its own command name, and the operation that fills it from
 * constructor arguments.
 */
#pragma once
// Advances a social-group offer, with the group link the player followed.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct OfferSGStepRequest : BaseApiRequest {
    // Same "actionstep" command as OfferStepRequest; this one carries "link" where that one
    // carries "pay".
    OfferSGStepRequest() : BaseApiRequest("actionstep") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::optional<std::string> Link;
};

ENGINE_JSON_RECORD(OfferSGStepRequest);

class OfferSGStepOperation : public BaseApiOperation<OfferSGStepRequest> {
public:
    using Request = OfferSGStepRequest;

    OfferSGStepOperation(std::int32_t offerId, std::optional<std::string> link);
};
