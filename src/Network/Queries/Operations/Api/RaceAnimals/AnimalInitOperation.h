/*
 * Binds the "raceaniminit" action to one animal id, which the operation passes on.
 */
#pragma once
// Buys a racing animal.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AnimalInitRequest : BaseApiRequest {
    AnimalInitRequest() : BaseApiRequest("raceaniminit") {}
    engine::json::Value Write() const override;

    std::int32_t AnimalId = 0;
};

ENGINE_JSON_RECORD(AnimalInitRequest);

class AnimalInitOperation : public BaseApiOperation<AnimalInitRequest> {
public:
    using Request = AnimalInitRequest;

    // Explicit, so a bare integer never turns into a purchase by implicit conversion.
    explicit AnimalInitOperation(std::int32_t id);
};
