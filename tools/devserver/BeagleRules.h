#pragma once
// The game server's rule for "story_beagle" on a stored player record: the
// chest the beagle dug up on a story island ("maps"/<area>/"beagle": "xy" the
// chest cell, "open_time", "open_it" the price of opening at once,
// "open_adp_id" the advert point that opens it, "rits" its items). The chest
// opens once its time has come, for its price, or for its advert; the player
// gets its items and the chest cell is cleared. A refused command changes
// nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class BeagleRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    explicit BeagleRules(Clock clock) : _clock(std::move(clock)) {}

    Json TakeReward(Json& record, const Json& request) const;

private:
    Clock _clock;
};

} // namespace devserver
