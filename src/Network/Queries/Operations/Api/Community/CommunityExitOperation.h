/*
 * Declares an operation on the same CommunityIdRequest that joining uses.
 */
#pragma once
// Leaves a community.

#include "Network/Queries/Operations/Api/Community/CommunityIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class CommunityExitOperation : public BaseApiOperation<CommunityIdRequest> {
public:
    using Request = CommunityIdRequest;

    // Explicit, so a string never converts into a leave command.
    explicit CommunityExitOperation(std::string id);
};
