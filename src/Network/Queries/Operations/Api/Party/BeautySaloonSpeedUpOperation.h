/*
 * Carries nothing but the party id, so it reuses PartyIdRequest, in which the id is sent even at
 * 0.
 */
#pragma once
// Speeds the beauty salon up.

#include "Network/Queries/Operations/Api/Party/PartyIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BeautySaloonSpeedUpOperation : public BaseApiOperation<PartyIdRequest> {
public:
    using Request = PartyIdRequest;

    explicit BeautySaloonSpeedUpOperation(std::int32_t partyId);
};
