#pragma once
// The game server's rules of the money boxes ("action" type "pb2"): the
// gameplay commands fill the box of their kind ("win_type" 0 diamonds, 1
// coins, 2 energy) with the counter item ("item") by the "tsk" entry of their
// trigger, never past the capacity ("th": "dcost" by the player's level for a
// coin box, else "cnt"). "actionrefresh" {"aid"} of a box empties it and
// gives it a later "tm"; its "payment" empties it (see OfferPaymentRules).

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace devserver {

class MoneyBoxRules {
public:
    using Clock = std::function<std::int64_t()>;

    // The gameplay triggers, as the client numbers them.
    static constexpr int PERS_ORDER = 1;
    static constexpr int ORDERS_BOARD = 2;
    static constexpr int TRAIN = 3;
    static constexpr int REMOVE_ENERGY = 10;
    // How long a refreshed box runs.
    static constexpr std::int64_t REFRESHED_SECONDS = 7 * 24 * 3600;

    MoneyBoxRules(Clock clock, Json entities) : _clock(std::move(clock)), _entities(std::move(entities)) {}

    // Whether the request's "aid" names a money box of the player.
    static bool Serves(Json& record, const Json& request);
    Json Refresh(Json& record, const Json& request) const;
    // Adds the trigger's portion, `times` over, to the first box that has the
    // trigger, up to its capacity; the changed counter goes into the answer.
    void Fill(Json& record, int trigger, std::int64_t times, Json& answer) const;
    // The corral trigger of the building a "contrstrt" request names; 0 for any other building.
    int ContractTrigger(const Json& record, const Json& request) const;

private:
    Clock _clock;
    Json _entities;
};

} // namespace devserver
