#pragma once
// The game server's newspaper, one for all players: the news, the current and
// earlier leaders and the advert auction, started from "newspaper.json" of the
// sample data (an auction "length" in seconds sets its end "etm" from the
// server's start). "auction" takes a bid of exactly the current "cost" in
// crystals from a player in a community before the end, raises the cost by the
// auction's "step" and makes the bid the highest; the player it outbids gets
// the crystals back with drop box 5 to claim.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace devserver {

class NewspaperRules {
public:
    using Clock = std::function<std::int64_t()>;
    // Another player's record by uid; none for an unknown uid.
    using Players = std::function<Json*(std::string_view uid)>;

    NewspaperRules(Json newspaper, const Json& communities, Clock clock, Players players);

    Json Newspaper(Json& record, const Json& request) const; // "newspaper"
    Json Bid(Json& record, const Json& request) const;       // "auction"

private:
    Json Answer(const Json& record, bool withItems) const;
    Json CommunitySummary(std::string_view id) const;

    mutable Json _newspaper;
    const Json& _communities;
    Clock _clock;
    Players _players;
};

} // namespace devserver
