#pragma once
// The game server's rules of the timed positions offers (the "action" types
// "animal_food", "submarine_fuel", "se", "sm1", "sm2" and the scroll packs
// "pack" and "st_pack"; "data" maps a
// position id to its variants in priority order). "actionrwrs" {"aid",
// "show_pos", "prio", advert fields} takes one variant: refused for an unknown
// or ended offer, a position or priority not in "data", a sold-out or expired
// variant, a real-money variant (paid only by "payment"), an advert variant
// without "adp_id" and a price the player lacks; otherwise "price" or
// "price_array" is taken, "item" and "items" are given and "buy_limit" is
// lowered. "actionrefresh" {"aid"} gives every expired variant a later
// "time"; of an ended "pack" it also gives a later "tm" and every variant
// its "max_limit" purchases again. A refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class TimedPositionsRules {
public:
    using Clock = std::function<std::int64_t()>;

    // How long a refreshed variant runs.
    static constexpr std::int64_t REFRESHED_SECONDS = 24 * 3600;

    explicit TimedPositionsRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names a timed positions offer of the player.
    static bool Serves(Json& record, const Json& request);
    Json BuyPosition(Json& record, const Json& request) const;
    Json Refresh(Json& record, const Json& request) const;

private:
    Clock _clock;
};

} // namespace devserver
