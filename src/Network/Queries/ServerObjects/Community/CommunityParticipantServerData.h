#pragma once
// A member's role and join request, by uid.

#include "engine/json/Mapper.h"

#include <optional>

struct CommunityParticipantServerData {
    // A CommunityParticipantRole: -1 removed, 0 none, 1 leader, 2 co-leader,
    // 3 elder, 4 pawn.
    std::optional<int> Role;
    // Above 0: the uid has asked to join.
    std::optional<int> Request;
    // Lifetime of that request.
    std::optional<int> RequestTTL;
};

ENGINE_JSON_RECORD(CommunityParticipantServerData);
