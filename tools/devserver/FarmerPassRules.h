#pragma once
// The game server's rules for the farmer pass of a stored player record: the
// pass is the "fp" offer of the record's "action" section. "actionrwrs" takes
// one prize ("id") or every prize the held tokens reach, and with "close" 1
// ends the pass, keeping its totals for the season history; "actionstep"
// starts the pass ("stp" 1); "actionfporder" spends a ticket for a pass order:
// the car ticket adds a pass token to the first board order without one, the
// train ticket adds a free train order. Only the premium prizes of a bought
// pass ("s" above 0) can be taken. "actioninit" {"aid", "car_order": 2} starts
// the season whose catalogue entry sells that offer: a season never played
// (the one before it played, if any) gets a fresh track; a season played and
// left unfinished ("res_need" above 0) is continued for its price ("init_its")
// and time ("init_tm"). A refused command changes nothing and gets the error
// answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class FarmerPassRules {
public:
    using Clock = std::function<std::int64_t()>;
    // How long a fresh season runs.
    static constexpr std::int64_t SeasonSeconds = 30 * 86400;

    struct Catalogue {
        const Json& Items;   // "items.json"
        const Json& Seasons; // "fp_seasons.json"
    };

    FarmerPassRules(Catalogue catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    // The request's "aid" is the offer of a catalogue season.
    bool ServesSeason(const Json& request) const { return SeasonOfOffer(request) != nullptr; }

    Json TakePrizes(Json& record, const Json& request) const;
    Json Start(Json& record, const Json& request) const;
    Json MakeOrder(Json& record, const Json& request) const;
    Json InitSeason(Json& record, const Json& request) const;

private:
    const Json* SeasonOfOffer(const Json& request) const;
    const Json* SeasonById(std::int64_t id) const;
    bool SeasonPlayed(const Json& record, const Json* season) const;

    Catalogue _catalogue;
    Clock _clock;
};

} // namespace devserver
