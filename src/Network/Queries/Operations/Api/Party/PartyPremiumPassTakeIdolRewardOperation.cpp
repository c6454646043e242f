/*
 * Builds the "story_action_battlepass_totem" request, stores the offer id and hands it to the base
 * operation.
 */
#include "Network/Queries/Operations/Api/Party/PartyPremiumPassTakeIdolRewardOperation.h"

#include <memory>

PartyPremiumPassTakeIdolRewardOperation::PartyPremiumPassTakeIdolRewardOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("story_action_battlepass_totem");
    request->OfferId = id;
    SetRequestObject(request);
}
