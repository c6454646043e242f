/*
 * Fills a "cmmnt_request_add_items" request with a member's uid, an item count and a request id,
 * then maps the three to their JSON keys.
 */
#include "Network/Queries/Operations/Api/Community/CommunityGiveRequestItemOperation.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <memory>
#include <utility>

engine::json::Value CommunityGiveRequestItemRequest::Write() const { return engine::json::ToJson(*this); }

CommunityGiveRequestItemOperation::CommunityGiveRequestItemOperation(std::string fid, std::int32_t itemCnt,
    std::int32_t requestID)
{
    auto request = std::make_shared<Request>();
    request->MemberUid = std::move(fid);
    request->ItemCount = itemCnt;
    // Only the request id is clamped: -1 becomes 0, while the count above is passed on as given.
    request->RequestId = std::max(requestID, 0);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunityGiveRequestItemRequest> {
    using R = CommunityGiveRequestItemRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The member's uid goes out as "fid"; the keys are independent of the member names.
        return std::make_tuple(Field("fid", &R::MemberUid), Field("item_cnt", &R::ItemCount),
            Field("request_id", &R::RequestId));
    });
};

template struct engine::json::RecordCodec<CommunityGiveRequestItemRequest>;
