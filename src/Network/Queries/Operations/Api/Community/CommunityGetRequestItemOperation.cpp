/*
 * Puts a request id that is never below zero into a "cmmnt_request_get_items" request and maps it
 * to its JSON key.
 */
#include "Network/Queries/Operations/Api/Community/CommunityGetRequestItemOperation.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <memory>

engine::json::Value CommunityGetRequestItemRequest::Write() const { return engine::json::ToJson(*this); }

CommunityGetRequestItemOperation::CommunityGetRequestItemOperation(std::int32_t requestID)
{
    auto request = std::make_shared<Request>();
    // A request id of -1 becomes 0, while 7 stays 7, so the command never carries a negative id.
    request->RequestId = std::max(requestID, 0);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunityGetRequestItemRequest> {
    using R = CommunityGetRequestItemRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Uses the same key as the giving command, "request_id".
        return std::make_tuple(Field("request_id", &R::RequestId));
    });
};

template struct engine::json::RecordCodec<CommunityGetRequestItemRequest>;
