#pragma once
// The game server's rules for the invite-friends offers of a stored player
// record's "action" section. For a "frnd" offer "actionrwrs" with "fuid" pays
// the per-friend reward "fits" once for a friend listed in "new_friends",
// who then leaves the list; without "fuid" it pays the threshold reward
// "rits" once "prg" has reached a positive "need", and the reward is then
// cleared ("rits" []). For a "frnd2" offer "actionrwrs" pays the welcome
// reward "rits" once and ends the offer. A refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class InviteFriendsRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit InviteFriendsRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names an invite-friends or welcome offer of the player.
    static bool Serves(Json& record, const Json& request);
    Json Claim(Json& record, const Json& request) const;

private:
    static Json FriendReward(Json& record, const Json& request, Json& offer);
    static Json ThresholdReward(Json& record, Json& offer);
    Json WelcomeReward(Json& record, Json& offer) const;

    Clock _clock;
};

} // namespace devserver
