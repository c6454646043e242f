/*
 * Ties the "adfinish" record to an operation with the default answer type; the advert id is the
 * one input beyond what the common request carries.
 */
#pragma once
// Reports a finished advert; nothing in the game sends it.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AdFinishRequest : BaseApiRequest {
    AdFinishRequest() : BaseApiRequest("adfinish") {}
    engine::json::Value Write() const override;

    std::int32_t AdvertId = 0;
};

ENGINE_JSON_RECORD(AdFinishRequest);

class AdFinishOperation : public BaseApiOperation<AdFinishRequest> {
public:
    using Request = AdFinishRequest;

    explicit AdFinishOperation(std::int32_t advertId);
};
