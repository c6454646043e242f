#pragma once
// The game server's rules for the zoo on a stored player record ("expdtn"):
// an aviary's daily reward ("zoodayrwrd": the type's "dr" time must have come;
// the type's "day_rwrd" drop is given and the next reward is due a day later),
// an energy contract slot ("expdtnbuyslot": the price of slot "slots" + 1 of
// "expedition.json" is taken) and an aviary ("zoounlock": a locked aviary of a
// known type, one "aviary_key" item taken). Each answer carries "items" and
// "expdtn" whole; a refused command changes nothing and gets the error answer.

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
    };

    static constexpr std::int64_t DAILY_REWARD_PERIOD = 24 * 60 * 60;

    ExpeditionRules(Catalogue catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    Json TakeDailyReward(Json& record, const Json& request) const;
    Json BuySlot(Json& record, const Json& request) const;
    Json UnlockAviary(Json& record, const Json& request) const;

private:
    // The type of the request's "id"; none when the catalogue lacks it.
    const Json* AnimalType(const Json& request) const;
    static Json& Expedition(Json& record);

    Catalogue _catalogue;
    Clock _clock;
};

} // namespace devserver
