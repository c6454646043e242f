/*
 * Shares PartyForestChestRequest with the chest speed-up operation; only the command name chosen
 * in the constructor differs between the two.
 */
#pragma once
// Opens a party forest chest.

#include "Network/Queries/Operations/Api/Party/PartyForestChestRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyForestOpenChestOperation : public BaseApiOperation<PartyForestChestRequest> {
public:
    using Request = PartyForestChestRequest;

    PartyForestOpenChestOperation(std::int32_t partyId, std::int32_t chest);
};
