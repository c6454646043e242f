#pragma once
// The answer to a community's or a community race's data: the community comes
// in the answer's global section.

#include "Network/Queries/BaseApiResponse.h"

#include "engine/json/Mapper.h"

struct ServerCommunity;

struct CommunityInfoResponse : BaseApiResponse {
    // The global section's community, or null when the answer has none.
    const ServerCommunity* Community() const;
};

ENGINE_JSON_RECORD(CommunityInfoResponse);
