#pragma once
// Asks the community for items; "token" is always sent, 1 when paid with a ticket.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct CommunityRequestItemRequest : BaseApiRequest {
    CommunityRequestItemRequest() : BaseApiRequest("cmmnt_request_send") {}
    engine::json::Value Write() const override;

    std::int32_t ItemId = 0;
    std::int32_t ItemCount = 0;
    std::int32_t Token = 0;
};

ENGINE_JSON_RECORD(CommunityRequestItemRequest);

class CommunityRequestItemOperation : public BaseApiOperation<CommunityRequestItemRequest> {
public:
    using Request = CommunityRequestItemRequest;

    CommunityRequestItemOperation(std::int32_t item_id, std::int32_t item_cnt, bool byTicket);
};
