#pragma once
// The game server's rule for unlocking a locked entry of the player's shop
// ("shop_unlock", "shopid" names the entry of the record's "shop" section): the
// entry's "unlock" cost is taken from the player and the lock removed; the
// answer carries "items" and "shop" whole. An entry that is not locked, one
// whose lock has no cost, or a player who cannot pay gets the error answer
// and changes nothing.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class ShopUnlockRules {
public:
    Json Unlock(Json& record, const Json& request) const;
};

} // namespace devserver
