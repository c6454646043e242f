#pragma once
// A command that names another player by uid ("fid", null when unset).

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"

#include <string>

struct FriendIdRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    Nullable<std::string> FriendId;
};

template <>
struct engine::json::Mapping<FriendIdRequest> {
    using R = FriendIdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fid", &R::FriendId));
    });
};
