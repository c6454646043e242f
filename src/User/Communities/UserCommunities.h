#pragma once
// The player's membership of a community and its racing lock. The social model
// gives the real one; until it does the player's community is only what the
// race reads of the global "cmmnt": its id, race and league.

#include "User/Communities/Community.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>

struct ServerCommunity;

class UserCommunities {
public:
    virtual ~UserCommunities() = default;

    // The player's community, or none.
    virtual std::shared_ptr<::Community> Community() const { return _community; }
    // The global "cmmnt": the player's community; a record without an id changes nothing.
    void Update(const ServerCommunity* record);
    // The player's racing lock time has passed.
    virtual bool UserCanJoinToRacing() const { return false; }
    // Invites the player of `uid` into the player's community ("cmmntsndinvt"): the
    // answer's community record, whose Error tells a refusal. This form reads no
    // record from the answer and resolves with none.
    virtual engine::Promise<std::shared_ptr<ServerCommunity>> Invite(const std::string& uid);

private:
    std::shared_ptr<::Community> _community;
};
