/*
 * Builds the "story_action_room_reward" request, stores the offer id and hands it to the base
 * operation.
 */
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetRoomRewardOperation.h"

#include <memory>

PartyLeaderboardGetRoomRewardOperation::PartyLeaderboardGetRoomRewardOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("story_action_room_reward");
    request->OfferId = id;
    SetRequestObject(request);
}
