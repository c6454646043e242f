#pragma once
// The game server's "frnd": of the uids the client names ("fids": its friends
// and the social network's friends), the players who play the game answer
// under "users" with what the friends list shows of them, their help alarms
// included. Unknown uids and the caller itself are left out; a request without
// a list of uids is refused.

#include "tools/devserver/JsonFields.h"

#include <functional>
#include <string_view>

namespace devserver {

class FriendRules {
public:
    // The record of another player by uid; none for an unknown uid.
    using FindRecord = std::function<const Json*(std::string_view uid)>;

    explicit FriendRules(FindRecord findRecord);

    Json Friends(Json& record, const Json& request) const;

private:
    FindRecord _findRecord;
};

} // namespace devserver
