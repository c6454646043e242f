#pragma once
// Takes the items given to the player's request; a negative request id is sent as 0.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct CommunityGetRequestItemRequest : BaseApiRequest {
    CommunityGetRequestItemRequest() : BaseApiRequest("cmmnt_request_get_items") {}
    engine::json::Value Write() const override;

    std::int32_t RequestId = 0;
};

ENGINE_JSON_RECORD(CommunityGetRequestItemRequest);

class CommunityGetRequestItemOperation : public BaseApiOperation<CommunityGetRequestItemRequest> {
public:
    using Request = CommunityGetRequestItemRequest;

    explicit CommunityGetRequestItemOperation(std::int32_t requestID);
};
