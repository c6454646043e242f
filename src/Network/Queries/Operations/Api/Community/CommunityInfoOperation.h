#pragma once
// Asks for a community's data; the answer carries the community.

#include "Network/Queries/Operations/Api/Community/CommunityIdRequest.h"
#include "Network/Queries/Operations/Api/Community/CommunityInfoResponse.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class CommunityInfoOperation : public BaseApiOperation<CommunityIdRequest, CommunityInfoResponse> {
public:
    using Request = CommunityIdRequest;
    using Response = CommunityInfoResponse;

    explicit CommunityInfoOperation(std::string id);
};
