/*
 * Reuses the community id request, to which the constructor gives the command name that makes it a
 * request to join.
 */
#pragma once
// Asks to join a community.

#include "Network/Queries/Operations/Api/Community/CommunityIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class CommunityRequestOperation : public BaseApiOperation<CommunityIdRequest> {
public:
    using Request = CommunityIdRequest;

    explicit CommunityRequestOperation(std::string id);
};
