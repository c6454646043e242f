/*
 * Carries the "raceanimforce" command with the animal, the property in training and the crystals
 * to pay; all three come from the operation's constructor.
 */
#pragma once
// Finishes a racing animal's training at once for crystals.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AnimalForceRequest : BaseApiRequest {
    AnimalForceRequest() : BaseApiRequest("raceanimforce") {}
    engine::json::Value Write() const override;

    std::int32_t AnimalId = 0;
    // Filled from the constructor's type argument and sent as "type".
    std::int32_t PropertyId = 0;
    std::int32_t Money2 = 0;
};

ENGINE_JSON_RECORD(AnimalForceRequest);

class AnimalForceOperation : public BaseApiOperation<AnimalForceRequest> {
public:
    using Request = AnimalForceRequest;

    AnimalForceOperation(std::int32_t id, std::int32_t type, std::int32_t money2);
};
