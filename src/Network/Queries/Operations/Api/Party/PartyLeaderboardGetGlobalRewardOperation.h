#pragma once
// Takes the global leaderboard reward of the party.

#include "Network/Queries/Operations/Api/Party/PartyOfferRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyLeaderboardGetGlobalRewardOperation : public BaseApiOperation<PartyOfferRequest> {
public:
    using Request = PartyOfferRequest;

    explicit PartyLeaderboardGetGlobalRewardOperation(std::int32_t id);
};
