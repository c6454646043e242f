#pragma once
// The game server's rule for buying a farm expansion ("expansion"): the
// expansion must be in the catalogue, not bought, next to the farm (bordering
// the starting land or a bought expansion) and open at the player's level; it
// costs the price of the next expansion in line, or one expansion ticket with
// "ticket" 1. While a walking demolition man ("bb2" offer) runs, he clears the
// bought land of its obstacles (the "preset" entities on it) for free. The
// answer carries "items" and "expns" whole, and the cleared rows with their
// ids negated; a refused command changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace devserver {

class ExpansionRules {
public:
    struct Catalogue {
        const Json& Expansions; // "expansions.json"
        const Json& Items;      // "items.json"
        const Json& Settings;   // "sett.json"
        const Json& Borders;    // the server's "expansion_borders.json"
        const Json& Lands;      // the server's "expansion_lands.json"
        const Json& Entities;   // "entity.json"
    };
    using Clock = std::function<std::int64_t()>;

    ExpansionRules(Catalogue catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    Json Buy(Json& record, const Json& request) const;

private:
    bool IsNextToFarm(const Json& bought, std::int64_t expansionId) const;
    // The price of the expansion after `boughtCount` bought ones; none past the catalogue.
    std::optional<Json> PriceAfter(std::size_t boughtCount) const;
    // The ticket that pays for this expansion: its own, else the expansion ticket item; 0 for none.
    std::int64_t TicketOf(const Json& expansion) const;
    bool WalkerRuns(const Json& record) const;
    // Takes the obstacles on the expansion's land off the home map: their rows, ids negated.
    Json ClearLand(Json& record, std::int64_t expansionId) const;

    Catalogue _catalogue;
    Clock _clock;
};

} // namespace devserver
