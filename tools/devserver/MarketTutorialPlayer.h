#pragma once
// With `--market-tutorial on` the record new players start with has reached
// the market's level ("level_need_market" of the catalogue's "sett.json"),
// with the market tutorial's key "tutor_market" unset and every other key the
// client's start check reads set as shown, so that the market's tutorial is
// the one tutorial a client starts on loading that player.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class MarketTutorialPlayer {
public:
    static constexpr const char* MARKET_KEY = "tutor_market";
    static constexpr const char* MARKET_LEVEL = "level_need_market";

    // `settings` is the catalogue's settings file; a player above the level keeps theirs.
    static void Apply(Json& player, const Json& settings);
};

} // namespace devserver
