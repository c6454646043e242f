#pragma once
// The game server's rule for emptying the party submarine's store:
// "party_submarine_store_clear" {"id", "type"}. Type 1 moves the stored items
// to the player's items, refused without room in the party storage for the
// party goods among them; type 2 pays each stored item's "store_clear_price"
// for its count. Both empty the store; an empty store, another type or no such
// party is refused and changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace devserver {

class PartySubmarineRules;

class PartySubmarineStoreRules {
public:
    static constexpr std::int64_t TO_STORE = 1;
    static constexpr std::int64_t SELL = 2;

    explicit PartySubmarineStoreRules(const PartySubmarineRules& submarine) : _submarine(submarine) {}

    Json Clear(Json& record, const Json& request) const;

private:
    // The stored counts of 1 or more by item id; none when an id is not a number.
    static std::optional<std::vector<std::pair<std::int64_t, std::int64_t>>> Stored(const Json& section);

    const PartySubmarineRules& _submarine;
};

} // namespace devserver
