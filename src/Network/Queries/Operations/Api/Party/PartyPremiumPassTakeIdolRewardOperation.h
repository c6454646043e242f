/*
 * Reuses the shared offer request, since the offer id is the one value the constructor takes; the
 * command name is set in its definition.
 */
#pragma once
// Takes the party pass's idol reward.

#include "Network/Queries/Operations/Api/Party/PartyOfferRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyPremiumPassTakeIdolRewardOperation : public BaseApiOperation<PartyOfferRequest> {
public:
    using Request = PartyOfferRequest;

    explicit PartyPremiumPassTakeIdolRewardOperation(std::int32_t id);
};
