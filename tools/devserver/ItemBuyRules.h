#pragma once
// The game server's rule for buying from the player's shop ("itembuy": "buys"
// lists {"id", "cnt"} by shop entry of the record's "shop" section). Each
// entry costs every price of its list ("it_in", each a fraction in "fcnt" or
// a whole "cnt") times its count, rounded up, as the client's full-price
// purchase and its shop transaction pay; an entry selling coins for crystals
// costs its count divided by the player's level rate ("k" of "levels.json"),
// rounded up, as the client pays it; an advert entry costs a watched advert of
// its own point: "adp_id" names a partner offering it, which is then
// withdrawn. The whole purchase is paid at once or refused. The
// entry's item, "cnt" pieces a purchase, and its "add_items" are added; the
// answer carries "items" whole.
// An entry without a price, one sold for real money, or a player who cannot
// pay gets the error answer and changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <map>
#include <optional>

namespace devserver {

class ItemBuyRules {
public:
    struct Catalogue {
        const Json& Items;  // "items.json"
        const Json& Levels; // "levels.json"
    };

    explicit ItemBuyRules(Catalogue catalogue);

    Json Buy(Json& record, const Json& request) const;

private:
    // Adds what `count` purchases of the entry cost, by item; false when a price is no sane one.
    bool AddPrice(const Json& record, const Json& entry, std::int64_t count,
        std::map<std::int64_t, std::int64_t>& cost) const;
    double CoinRate(const Json& record) const;

    std::int64_t _coins;
    std::int64_t _crystals;
    const Json& _levels;
};

} // namespace devserver
