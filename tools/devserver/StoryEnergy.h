#pragma once
// The player's story energy as the game server keeps it in the record's
// "info": "energy" is the moment at which the regenerating energy stood at
// zero, one unit grows back every "tmenrg" seconds up to "maxenrg", and
// "addenrg" units lie on top. Spending takes the bonus units first and moves
// the empty moment later; a gain fills the regenerating part and puts what
// does not fit into the bonus.

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class StoryEnergy {
public:
    // The "info" object of a player record and the server's now in seconds.
    StoryEnergy(Json& info, std::int64_t now) : _info(info), _now(now) {}

    // The units the player can spend now.
    std::int64_t Held() const;
    // Takes `count` units; false, changing nothing, when fewer are held.
    bool Spend(std::int64_t count);
    void Add(std::int64_t count);
    // The members an answer carries after a change.
    Json Changed() const;

private:
    std::int64_t Regenerated() const;
    std::int64_t UnitTime() const;
    std::int64_t Max() const;
    std::int64_t Bonus() const;
    std::int64_t EmptyAt() const;

    Json& _info;
    std::int64_t _now;
};

} // namespace devserver
