/*
 * Pairs the "story_action_rating" request with its operation, whose constructor takes both values
 * and fills the request for the caller.
 */
#pragma once
// Asks for a party leaderboard.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PartyLeaderboardGetRatingRequest : BaseApiRequest {
    // The command name is fixed here, so the operation can create the request without arguments.
    PartyLeaderboardGetRatingRequest() : BaseApiRequest("story_action_rating") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::int32_t RatingType = 0;
};

ENGINE_JSON_RECORD(PartyLeaderboardGetRatingRequest);

class PartyLeaderboardGetRatingOperation : public BaseApiOperation<PartyLeaderboardGetRatingRequest> {
public:
    using Request = PartyLeaderboardGetRatingRequest;

    PartyLeaderboardGetRatingOperation(std::int32_t id, std::int32_t ratingType);
};
