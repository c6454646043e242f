#pragma once
// The game server's rules for the air balloon of a story island or the party
// map ("story_air_balloon_cancel") on a stored player record. A balloon lives
// in its map's "balloon" section ("tm": arrival time, "bombs": by bomb id, each
// with its "merge" group and "end" once used). The cancel is checked against
// the record (the map has a balloon that has arrived and still has a group
// without a used bomb), applied by taking the bombs away, and answered with
// the map's balloon; a refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace devserver {

class BalloonRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    explicit BalloonRules(Clock clock) : _clock(std::move(clock)) {}

    // The map's area is the request's "id".
    Json Cancel(Json& record, const Json& request) const;

    // The map's "balloon" section; none without one.
    static Json* BalloonOf(Json& record, const std::string& mapKey);
    // Empty when the bomb of that id may be spent now: the balloon has arrived
    // and no bomb of the bomb's group is used; else why not.
    static std::string SpendableReason(const Json& balloon, std::int64_t bombId, std::int64_t now);

private:
    Clock _clock;
};

} // namespace devserver
