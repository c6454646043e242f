/*
 * Builds the "objhelp" request from an object id and its area. The constructor fills and attaches
 * the record, and Write serializes it through the Mapping below.
 */
#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTreeOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value FriendAskHelpTreeRequest::Write() const { return engine::json::ToJson(*this); }

FriendAskHelpTreeOperation::FriendAskHelpTreeOperation(std::int32_t id, std::int32_t areaId)
{
    auto request = std::make_shared<Request>();
    request->ObjectId = id;
    request->AreaId = areaId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<FriendAskHelpTreeRequest> {
    using R = FriendAskHelpTreeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The key is "areaid" in lower case, unlike the member name; renaming the member leaves
        // the JSON unchanged.
        return std::make_tuple(Field("id", &R::ObjectId), Field("areaid", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<FriendAskHelpTreeRequest>;
