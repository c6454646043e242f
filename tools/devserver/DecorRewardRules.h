#pragma once
// The game server's rule for the reward a decoration holds ("decor_reward"):
// a map's "decor_reward" section keeps, by map object id, the time from which
// the next reward may be taken ("tm"), the rewards taken ("cnt") of the most
// ("max") and the reward's items ("rwrd", the last one given, as the client
// shows it), with an "advert" whose "items" come on top after a watched
// advert. The take is checked against the record (the object holds a reward,
// its time has come, not all are taken), applied, and answered with the
// player's items and the decoration's entry; a refused take changes nothing
// and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class DecorRewardRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    explicit DecorRewardRules(Clock clock) : _clock(std::move(clock)) {}

    // "id" (the object) and "areaid"; advert keys ("tp") for the advert's items too.
    Json Take(Json& record, const Json& request) const;

private:
    Clock _clock;
};

} // namespace devserver
