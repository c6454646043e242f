/*
 * Uses the same request type as the answer to a join request, so the command name passed by the
 * constructor is what tells the two apart.
 */
#pragma once
// Answers an invitation to a community.

#include "Network/Queries/Operations/Api/Community/CommunityAnswerRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

class CommunityInviteAnswerOperation : public BaseApiOperation<CommunityAnswerRequest> {
public:
    using Request = CommunityAnswerRequest;

    CommunityInviteAnswerOperation(std::string ruid, std::int32_t r);
};
