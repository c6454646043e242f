#pragma once
// The game server's "frndtraininfo": another player's train, so that a
// community member can help load it. The stored player that "fid" names
// answers under "users" with its card, its train ("tordr") and its wishes
// ("wish"); an unknown uid is refused.

#include "tools/devserver/JsonFields.h"

#include <functional>
#include <string_view>

namespace devserver {

class FriendTrainRules {
public:
    // The record of another player by uid; none for an unknown uid.
    using FindRecord = std::function<const Json*(std::string_view uid)>;

    explicit FriendTrainRules(FindRecord findRecord);

    Json TrainInfo(Json& record, const Json& request) const;

private:
    FindRecord _findRecord;
};

} // namespace devserver
