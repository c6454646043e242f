#pragma once
// The game server's rule for buying from the player's shop ("itembuy": "buys"
// lists {"id", "cnt"} by shop entry of the record's "shop" section). Each
// entry costs its first price ("it_in", a fraction in "fcnt") times its count,
// rounded up, or a watched advert ("adp_id") for an advert entry; the whole
// purchase is paid at once or refused. The entry's item, "cnt" pieces a
// purchase, and its "add_items" are added; the answer carries "items" whole.
// An entry without a price, one sold for real money, or a player who cannot
// pay gets the error answer and changes nothing.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class ItemBuyRules {
public:
    Json Buy(Json& record, const Json& request) const;
};

} // namespace devserver
