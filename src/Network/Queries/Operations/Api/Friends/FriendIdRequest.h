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

ENGINE_JSON_RECORD(FriendIdRequest);
