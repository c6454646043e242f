/*
 * Declares an operation on the shared CommunityIdRequest, whose constructor takes the command
 * name.
 */
#pragma once
// Joins a community.

#include "Network/Queries/Operations/Api/Community/CommunityIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class CommunityEnterOperation : public BaseApiOperation<CommunityIdRequest> {
public:
    using Request = CommunityIdRequest;

    // Explicit, so a string never converts into a join.
    explicit CommunityEnterOperation(std::string id);
};
