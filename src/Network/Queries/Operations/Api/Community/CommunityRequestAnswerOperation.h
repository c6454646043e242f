#pragma once
// Answers a player's request to join the player's community.

#include "Network/Queries/Operations/Api/Community/CommunityAnswerRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

class CommunityRequestAnswerOperation : public BaseApiOperation<CommunityAnswerRequest> {
public:
    using Request = CommunityAnswerRequest;

    CommunityRequestAnswerOperation(std::string ruid, std::int32_t r);
};
