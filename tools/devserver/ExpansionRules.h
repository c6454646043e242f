#pragma once
// The game server's rule for buying a farm expansion ("expansion"): the
// expansion must be in the catalogue, not bought, next to the farm (bordering
// the starting land or a bought expansion) and open at the player's level; it
// costs the price of the next expansion in line, or one expansion ticket with
// "ticket" 1. The answer carries "items" and "expns" whole; a refused command
// changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <optional>

namespace devserver {

class ExpansionRules {
public:
    struct Catalogue {
        const Json& Expansions; // "expansions.json"
        const Json& Items;      // "items.json"
        const Json& Settings;   // "sett.json"
        const Json& Borders;    // the server's "expansion_borders.json"
    };

    explicit ExpansionRules(Catalogue catalogue) : _catalogue(catalogue) {}

    Json Buy(Json& record, const Json& request) const;

private:
    bool IsNextToFarm(const Json& bought, std::int64_t expansionId) const;
    // The price of the expansion after `boughtCount` bought ones; none past the catalogue.
    std::optional<Json> PriceAfter(std::size_t boughtCount) const;
    // The ticket that pays for this expansion: its own, else the expansion ticket item; 0 for none.
    std::int64_t TicketOf(const Json& expansion) const;

    Catalogue _catalogue;
};

} // namespace devserver
