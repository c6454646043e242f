#pragma once
// An object on a friend's farm: its id, the friend's uid and the object's area.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"

#include <cstdint>
#include <string>

struct FriendObjectRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t ObjectId = 0;
    Nullable<std::string> FriendId;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(FriendObjectRequest);
