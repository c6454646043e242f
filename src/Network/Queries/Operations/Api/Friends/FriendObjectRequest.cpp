/*
 * Serializes the request shared by commands on a friend's object. The action comes from whoever
 * constructs it; the Mapping adds the object, friend and area keys to the base fields.
 */
#include "Network/Queries/Operations/Api/Friends/FriendObjectRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value FriendObjectRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<FriendObjectRequest> {
    using R = FriendObjectRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::ObjectId), Field("fid", &R::FriendId), Field("areaid", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<FriendObjectRequest>;
