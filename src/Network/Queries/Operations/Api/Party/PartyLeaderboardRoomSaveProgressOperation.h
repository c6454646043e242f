#pragma once
// Saves the room progress when the party leaderboard opens.

#include "Network/Queries/Operations/Api/Party/PartyOfferRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyLeaderboardRoomSaveProgressOperation : public BaseApiOperation<PartyOfferRequest> {
public:
    using Request = PartyOfferRequest;

    explicit PartyLeaderboardRoomSaveProgressOperation(std::int32_t id);
};
