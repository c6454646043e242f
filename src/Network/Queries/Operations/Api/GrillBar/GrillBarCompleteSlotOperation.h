/*
 * Declares the completing operation; it shares GrillBarSlotRequest with the speed-up operation,
 * and the action name set in the constructor separates them.
 */
#pragma once
// Completes a grill bar order slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/GrillBar/GrillBarSlotRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class GrillBarCompleteSlotOperation : public BaseApiOperation<GrillBarSlotRequest> {
public:
    using Request = GrillBarSlotRequest;

    explicit GrillBarCompleteSlotOperation(std::int32_t id);
};
