#pragma once
// A command that names a community by its id (null when unset).

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"

#include <string>

struct CommunityIdRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    Nullable<std::string> CommunityId;
};

ENGINE_JSON_RECORD(CommunityIdRequest);
