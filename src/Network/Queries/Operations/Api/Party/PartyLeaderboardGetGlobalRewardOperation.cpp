/*
 * Builds the "story_action_rating_reward" request, puts the offer id in it and hands it to the
 * base operation.
 */
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetGlobalRewardOperation.h"

#include <memory>

PartyLeaderboardGetGlobalRewardOperation::PartyLeaderboardGetGlobalRewardOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("story_action_rating_reward");
    request->OfferId = id;
    SetRequestObject(request);
}
