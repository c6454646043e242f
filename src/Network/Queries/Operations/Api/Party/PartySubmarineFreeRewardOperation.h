#pragma once
// Takes the party submarine's free fuel, for a watched advert when one is given.

#include "Network/Queries/Operations/Api/Party/PartyGameRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartySubmarineFreeRewardOperation : public BaseApiOperation<PartyGameRequest> {
public:
    using Request = PartyGameRequest;

    PartySubmarineFreeRewardOperation(std::int32_t partyId, const AdOptions* adOptions);
};
