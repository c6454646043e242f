/*
 * Builds the request for items from the community: the constructor fills the item, its count and
 * the payment mark, and the mapping writes them as three keys.
 */
#include "Network/Queries/Operations/Api/Community/CommunityRequestItemOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value CommunityRequestItemRequest::Write() const { return engine::json::ToJson(*this); }

CommunityRequestItemOperation::CommunityRequestItemOperation(std::int32_t item_id, std::int32_t item_cnt, bool byTicket)
{
    auto request = std::make_shared<Request>();
    request->ItemId = item_id;
    request->ItemCount = item_cnt;
    request->Token = byTicket ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunityRequestItemRequest> {
    using R = CommunityRequestItemRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Token has no OmitDefault, so a request made without a ticket still carries token 0.
        return std::make_tuple(Field("item_id", &R::ItemId), Field("item_cnt", &R::ItemCount),
            Field("token", &R::Token));
    });
};

template struct engine::json::RecordCodec<CommunityRequestItemRequest>;
