/*
 * Turns a map id and an optional friend uid into a map request and defines its JSON keys.
 */
#include "Network/Queries/Operations/Api/Map/GetMapDataOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value GetMapDataRequest::Write() const { return engine::json::ToJson(*this); }

GetMapDataOperation::GetMapDataOperation(std::int32_t mapId, std::optional<std::string> friend_uid)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->FriendUid = std::move(friend_uid);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GetMapDataRequest> {
    using R = GetMapDataRequest;
    // Here "id" is the map itself, unlike in the object requests, where "id" names the object and
    // "areaid" the map.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("fuid", &R::FriendUid));
    });
};

template struct engine::json::RecordCodec<GetMapDataRequest>;
