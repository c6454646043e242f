/*
 * Pairs the "cmmntraceinfo" request with a typed response: the second template argument names
 * CommunityInfoResponse, where operations without an answer type of their own give only the
 * request.
 */
#pragma once
// Asks for a community's race data; the answer carries the community.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Api/Community/CommunityInfoResponse.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct RacingCommunityInfoRequest : BaseApiRequest {
    RacingCommunityInfoRequest() : BaseApiRequest("cmmntraceinfo") {}
    engine::json::Value Write() const override;

    Nullable<std::string> CommunityId;
    Nullable<std::string> RaceId;
};

ENGINE_JSON_RECORD(RacingCommunityInfoRequest);

class RacingCommunityInfoOperation : public BaseApiOperation<RacingCommunityInfoRequest, CommunityInfoResponse> {
public:
    using Request = RacingCommunityInfoRequest;
    using Response = CommunityInfoResponse;

    // Both ids are taken by value so that the constructor can move them into the request.
    RacingCommunityInfoOperation(std::string cid, std::string rid);
};
