#pragma once
// The game server's "friendreward" ({"id", "fid", "areaid"}): the reward that
// waits on the friend's object (the friend's "frwrd"."rwrd", area id -> object
// id -> {"id", "cnt"}) goes to the caller once and leaves the friend's
// rewards. The answer carries the caller's items, the drop and, under
// "users", the friend's "frwrd"; a reward that is gone answers the friend's
// "frwrd" with "error" set and changes nothing. The taken rewards live as long
// as the server runs, over the stored records of the friends.

#include "tools/devserver/JsonFields.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace devserver {

class FriendRewardRules {
public:
    // The record of another player by uid; none for an unknown uid.
    using FindRecord = std::function<const Json*(std::string_view uid)>;

    explicit FriendRewardRules(FindRecord findRecord);

    Json Take(Json& record, const Json& request) const;

private:
    // The friend's rewards as they stand now; none for an unknown player.
    Json* Rewards(const std::string& uid) const;

    FindRecord _findRecord;
    mutable std::map<std::string, Json> _rewards;
};

} // namespace devserver
