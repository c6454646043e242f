#pragma once
// The answer to another player's join request or invitation, and that player's uid.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"

#include <cstdint>
#include <string>

struct CommunityAnswerRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t Answer = 0;
    Nullable<std::string> RequesterUid;
};

ENGINE_JSON_RECORD(CommunityAnswerRequest);
