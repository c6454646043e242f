#pragma once
// A member's place in a community, as the server numbers it.

#include <cstdint>

enum class CommunityParticipantRole : std::int32_t {
    ROLE_REMOVED = -1,
    ROLE_NONE = 0,
    ROLE_LEADER = 1,
    ROLE_COLEADER = 2,
    ROLE_ELDER = 3,
    ROLE_PAWN = 4,
};
