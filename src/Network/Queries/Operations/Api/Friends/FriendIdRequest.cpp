/*
 * Serializes the request shared by commands that name one player. The action comes from whoever
 * constructs it, so this Mapping adds just "fid".
 */
#include "Network/Queries/Operations/Api/Friends/FriendIdRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value FriendIdRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<FriendIdRequest> {
    using R = FriendIdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fid", &R::FriendId));
    });
};

template struct engine::json::RecordCodec<FriendIdRequest>;
