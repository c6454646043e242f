#pragma once
// The game server's rule for buying a position of a TNT offer ("tnt" in the
// record's "action") with game currency: "actionrwrs" {"aid", "p"} takes the
// position's price ("its" of "data"."p") and gives what it sells ("rits").
// Refused when the offer has ended, the position has no price or the player
// lacks it; a refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class TntOfferRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit TntOfferRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names a TNT offer of the player.
    static bool Serves(Json& record, const Json& request);
    Json BuyPosition(Json& record, const Json& request) const;

private:
    Clock _clock;
};

} // namespace devserver
