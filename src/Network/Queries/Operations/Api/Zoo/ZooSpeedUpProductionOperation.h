/*
 * Pairs a request that fixes the command name with an operation that fills in the price; no id is
 * sent with it.
 */
#pragma once
// Finishes the incubator at once.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct ZooSpeedUpProductionRequest : BaseApiRequest {
    ZooSpeedUpProductionRequest() : BaseApiRequest("zooprodforce") {}
    engine::json::Value Write() const override;

    // Crystals paid.
    std::int32_t Money2 = 0;
};

ENGINE_JSON_RECORD(ZooSpeedUpProductionRequest);

class ZooSpeedUpProductionOperation : public BaseApiOperation<ZooSpeedUpProductionRequest> {
public:
    using Request = ZooSpeedUpProductionRequest;

    explicit ZooSpeedUpProductionOperation(std::int32_t money2);
};
