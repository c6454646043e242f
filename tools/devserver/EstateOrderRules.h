#pragma once
// The game server's rules for the helicopter's task board ("estate_orders" of a
// player record): the slots' orders under "data" by slot id, the order in the
// helicopter under "active_slot" and "order_*", the flights, the rest after the
// last flight ("free_tm") and the score. The "estate_order_*" commands take,
// complete, delete and speed up orders, exchange score for the estate currency
// and give or sell flights; each answer carries the whole section. A refused
// command changes nothing and gets the error answer. SetProgress is the
// control endpoint's way of counting an order's progress, which the real
// server counts from the player's play.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class EstateOrderRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Items;
        // "estate_flights.json": "count" flights a cycle, "free_tm" seconds of rest.
        const Json& Flights;
    };

    EstateOrderRules(Catalogue catalogue, Clock clock);

    Json Activate(Json& record, const Json& request) const;
    Json End(Json& record, const Json& request) const;
    // "slot" deletes that slot's order for a flight; without it, the order in the helicopter.
    Json Delete(Json& record, const Json& request) const;
    Json SpeedUp(Json& record, const Json& request) const;
    Json Reward(Json& record, const Json& request) const;
    Json Free(Json& record, const Json& request) const;
    Json Buy(Json& record, const Json& request) const;
    // False, with the reason, when the player has no order in the helicopter.
    static bool SetProgress(Json& record, std::int64_t progress, std::string& error);

private:
    Json Answer(const Json& record) const;
    void StartRestWhenNoFlights(Json& board) const;

    const Json& _items;
    const Json& _flights;
    Clock _clock;
};

} // namespace devserver
