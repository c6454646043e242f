#pragma once
// The player's membership of a community and its racing lock. The social model
// gives the real one; until it does the player is in no community.

#include "User/Communities/Community.h"

#include <memory>

class UserCommunities {
public:
    virtual ~UserCommunities() = default;

    // The player's community, or none.
    virtual std::shared_ptr<::Community> Community() const { return nullptr; }
    // The player's racing lock time has passed.
    virtual bool UserCanJoinToRacing() const { return false; }
};
