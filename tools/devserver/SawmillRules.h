#pragma once
// The game server's rule for "woodclrstore" on a stored player record: the
// goods the sawmill set aside ("sawmillitems": item id as text to count) are
// sold ("clear_type" 1) for the scaled sell money of "sett.json"'s
// "wood_clear_store_k" (1 without it) times each item's "def_money1", rounded
// up, or moved into the player's items, all of them (2) or the listed "its"
// (3). A sawmill with nothing stored, an unknown clear type or listed goods it
// does not hold get the error answer and change nothing.
// Goods given to the player beyond the room of the farm's storage building of
// their type (the silo, the shed, the fish storage: its "c" capacity less the
// goods of that type held; a storage still at level 1 holds nothing) are set
// aside in the sawmill instead of the player's items.

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class SawmillRules {
public:
    static constexpr std::int64_t CLEAR_STORE_TO_SALE = 1;
    static constexpr std::int64_t CLEAR_STORE_TO_STORE_FULL = 2;
    static constexpr std::int64_t CLEAR_STORE_TO_STORE_CUSTOM = 3;

    struct Catalogue {
        const Json& Items;    // "items.json"
        const Json& Settings; // "sett.json"
    };

    explicit SawmillRules(Catalogue catalogue);

    Json ClearStore(Json& record, const Json& request) const;

    // Moves the part of the {"id", "cnt"} goods that finds no room out of the
    // list into "sawmillitems"; the goods moved, as such a list.
    static Json SetAside(Json& record, Json& goods, const Json& items, const Json& entities);

private:
    std::int64_t SalePrice(const Json& stored) const;

    const Json& _items;
    double _factor;
    std::int64_t _coins;
};

} // namespace devserver
