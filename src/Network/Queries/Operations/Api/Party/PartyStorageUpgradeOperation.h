/*
 * Uses the shared offer request, so the command name given in the constructor's definition is what
 * sets this operation apart.
 */
#pragma once
// Upgrades the party storage.

#include "Network/Queries/Operations/Api/Party/PartyOfferRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyStorageUpgradeOperation : public BaseApiOperation<PartyOfferRequest> {
public:
    using Request = PartyOfferRequest;

    explicit PartyStorageUpgradeOperation(std::int32_t id);
};
