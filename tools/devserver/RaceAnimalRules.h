#pragma once
// The game server's rules for the racing animals on a stored player record,
// kept under "ranim" (animal id -> "b" bought, "rtm" busy until, "type":
// property id -> "lvl" level number and "tm" end of its upgrade) against the
// catalogue's "race_animals.json" (the price "its", per property the
// "levels" with their "its" price, upgrade time "tm" and "force_its").
// "raceaniminit" buys an animal once; "raceanimupgr" starts the next level of
// a property for its price; "raceanimupgrcalcel" and "raceanimforce" (for
// the crystals' share of the time left) need that upgrade running. A refused
// command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class RaceAnimalRules {
public:
    using Clock = std::function<std::int64_t()>;

    RaceAnimalRules(const Json& animals, Clock clock) : _animals(animals), _clock(std::move(clock)) {}

    Json Buy(Json& record, const Json& request) const;
    Json Upgrade(Json& record, const Json& request) const;
    Json CancelUpgrade(Json& record, const Json& request) const;
    Json ForceUpgrade(Json& record, const Json& request) const;

private:
    // The catalogue level `level` (1-based) of property `property` (1-based); none past the last.
    const Json* Level(const std::string& animalId, std::int64_t property, std::int64_t level) const;
    // The upgrade that runs now, as the player's property entry; none without one.
    Json* RunningUpgrade(Json& record, const Json& request) const;

    const Json& _animals;
    Clock _clock;
};

} // namespace devserver
