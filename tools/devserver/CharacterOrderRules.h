#pragma once
// The game server's rules for the visiting characters' orders ("guestorderend",
// "guestorderdel") on a stored player record. The orders live in the record's
// "gordr" section by order id: "src" the character, "tm" when it is due, "it"
// the wanted items, "rit" the reward and, for an advert order, "advert_id"
// and "advert_reward" ("items"). Handing an order over needs its items held;
// it takes them, pays the reward (and the advert's when the request carries a
// watched advert's "adp_id") and removes the order, as sending the character
// away does without the exchange. Either way the character comes back later
// with the same wants under an id not used before, due NEXT_ORDER_SECONDS on. A
// refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <optional>

namespace devserver {

class CharacterOrderRules {
public:
    static constexpr std::int64_t NEXT_ORDER_SECONDS = 600;

    Json Complete(Json& record, const Json& request) const;
    Json Remove(Json& record, const Json& request) const;

private:
    // A copy of the order the request's "id" names, or none.
    static std::optional<Json> OrderOf(const Json& record, const Json& request);
    // Drops the served or refused order and lists the one that replaces it.
    Json ReplaceOrder(Json& record, const Json& request, const Json& order) const;
    // The player's items whole and the new order.
    static Json Answer(const Json& record, const Json& orders);
};

} // namespace devserver
