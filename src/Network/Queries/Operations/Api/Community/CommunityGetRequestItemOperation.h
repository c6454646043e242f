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

template <>
struct engine::json::Mapping<CommunityGetRequestItemRequest> {
    using R = CommunityGetRequestItemRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("request_id", &R::RequestId));
    });
};

class CommunityGetRequestItemOperation : public BaseApiOperation<CommunityGetRequestItemRequest> {
public:
    using Request = CommunityGetRequestItemRequest;

    explicit CommunityGetRequestItemOperation(std::int32_t requestID);
};
