/*
 * Takes the same party and chest arguments as opening a chest and reuses that request type under
 * another command name.
 */
#pragma once
// Speeds a party forest chest up.

#include "Network/Queries/Operations/Api/Party/PartyForestChestRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyForestSpeedupChestOperation : public BaseApiOperation<PartyForestChestRequest> {
public:
    using Request = PartyForestChestRequest;

    PartyForestSpeedupChestOperation(std::int32_t partyId, std::int32_t chest);
};
