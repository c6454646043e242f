#pragma once
// The game server's rules for the zoo on a stored player record ("expdtn"):
// an aviary's daily reward ("zoodayrwrd": the type's "dr" time must have come;
// the type's "day_rwrd" drop is given and the next reward is due a day later),
// an energy contract slot ("expdtnbuyslot": the price of slot "slots" + 1 of
// "expedition.json" is taken) and an aviary ("zoounlock": a locked aviary of a
// known type, one "aviary_key" item taken). The incubator breeds a young
// animal ("zooprodinit": a known animal, not owned, whose needed animals are
// owned, while no breeding runs; its "prod_it_in" taken, "prd" set and "prd_tm"
// now plus its "prod_tm"; the animal is owned from then on, the client holding
// it back until the time is over) and finishes it ("zooprodforce": "c" covers
// the share of "prod_it_force" that the time left is of "prod_tm", rounded up;
// that price taken, the breeding ends now). A family's completion reward
// ("zoorwrd": every animal of the type owned and hatched, the reward not taken;
// its "rwrd" drop given and the type marked in "at"). Each answer carries
// "items" and "expdtn" whole; a refused command changes nothing and gets the
// error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class ExpeditionRules {
public:
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& AnimalTypes; // "zoo_atypes.json"
        const Json& Drops;
        const Json& Expedition; // "expedition.json"
        const Json& Items;
        const Json& Animals; // "zoo_animals.json"
    };

    static constexpr std::int64_t DAILY_REWARD_PERIOD = 24 * 60 * 60;

    ExpeditionRules(Catalogue catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    Json TakeDailyReward(Json& record, const Json& request) const;
    Json BuySlot(Json& record, const Json& request) const;
    Json UnlockAviary(Json& record, const Json& request) const;
    Json StartProduction(Json& record, const Json& request) const;
    Json SpeedUpProduction(Json& record, const Json& request) const;
    Json TakeReward(Json& record, const Json& request) const;

private:
    // The type of the request's "id"; none when the catalogue lacks it.
    const Json* AnimalType(const Json& request) const;
    static Json& Expedition(Json& record);
    // The seconds left of the running breeding; 0 when none runs.
    std::int64_t ProductionLeft(const Json& record) const;
    // Owned, and not the young one still in the incubator.
    bool OwnsHatched(const Json& record, std::int64_t animalId) const;

    Catalogue _catalogue;
    Clock _clock;
};

} // namespace devserver
