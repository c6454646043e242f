/*
 * Adds no request type of its own: the shared offer request carries the id, and the constructor's
 * definition supplies the command name.
 */
#pragma once
// Takes the party leaderboard's room reward.

#include "Network/Queries/Operations/Api/Party/PartyOfferRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyLeaderboardGetRoomRewardOperation : public BaseApiOperation<PartyOfferRequest> {
public:
    using Request = PartyOfferRequest;

    explicit PartyLeaderboardGetRoomRewardOperation(std::int32_t id);
};
