/*
 * Declares the speed-up operation; unlike the estate order one, it takes neither a price nor
 * advert options, just the slot.
 */
#pragma once
// Speeds a grill bar slot up.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/GrillBar/GrillBarSlotRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class GrillBarSpeedUpOperation : public BaseApiOperation<GrillBarSlotRequest> {
public:
    using Request = GrillBarSlotRequest;

    explicit GrillBarSpeedUpOperation(std::int32_t id);
};
