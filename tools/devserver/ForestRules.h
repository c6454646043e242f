#pragma once
// The game server's rules for the forest room's keys: the current player's
// free keys ("free_pack", due at "free"), doubled when the request carries a
// watched advert ("adp_id"), and then due again a period later; the key
// contract slots ("slot"), which trade their "in_items" for their
// "out_items" and cool down for "tm" seconds, which crystals cut short; the
// competition result ("forest_save_res"), acknowledged; and a store purchase
// of the player's key pack position ("pos"), which pays "bank_pack". A refused
// command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/MiniGameRewardRules.h"

#include <cstdint>
#include <functional>

namespace devserver {

class MiniGameRules;

class ForestRules {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t CRYSTALS = 2;
    // The free keys' period; the catalogue names none.
    static constexpr std::int64_t FREE_KEYS_PERIOD = 86400;

    ForestRules(const Json& settings, const MiniGameRules& event, Clock clock)
        : _clock(clock), _rewards("forest", "lollipop", settings, event, std::move(clock))
    {
    }

    Json StartContract(Json& record, const Json& request) const;
    Json SpeedupContract(Json& record, const Json& request) const;
    Json Free(Json& record, const Json& request) const;
    Json SaveRes(Json& record, const Json& request) const;
    // Adds the key pack to a credited purchase of the player's pack position.
    void Credit(Json& record, std::int64_t position, Json& answer) const;

private:
    Clock _clock;
    MiniGameRewardRules _rewards;
};

} // namespace devserver
