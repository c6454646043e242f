/*
 * Pairs the record of the "cmmnt_request_add_items" command with the operation that fills it.
 */
#pragma once
// Gives items to a member's item request; a negative request id is sent as 0.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct CommunityGiveRequestItemRequest : BaseApiRequest {
    CommunityGiveRequestItemRequest() : BaseApiRequest("cmmnt_request_add_items") {}
    engine::json::Value Write() const override;

    // The uid of the member who receives the items, as opposed to the player who gives them.
    Nullable<std::string> MemberUid;
    std::int32_t ItemCount = 0;
    std::int32_t RequestId = 0;
};

ENGINE_JSON_RECORD(CommunityGiveRequestItemRequest);

class CommunityGiveRequestItemOperation : public BaseApiOperation<CommunityGiveRequestItemRequest> {
public:
    using Request = CommunityGiveRequestItemRequest;

    // The two integers are easy to swap without a compile error: the count comes first, then the
    // request id.
    CommunityGiveRequestItemOperation(std::string fid, std::int32_t itemCnt, std::int32_t requestID);
};
