#pragma once
// The game server's rules for the production-slots offer ("prod_slots"): its
// "data" sells, per production building (keyed by map-object id), a bank
// position "p" of "s" slots. "actionset" selects the building whose pack the
// player is about to pay ("sel", kept on the server), or with "delete" drops
// that building's pack; the payment of the selected position adds its slots
// to the building and finishes what the building runs. "actioninit" starts an
// ended offer again for its "dur" seconds (a day without one) with the packs
// it still holds.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class SlotsOfferRules {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr const char* Type = "prod_slots";
    static constexpr std::int64_t DefaultSeconds = 86400;

    explicit SlotsOfferRules(Clock clock) : _clock(std::move(clock)) {}

    // The request's "aid" names a slots offer of the player.
    static bool Serves(const Json& record, const Json& request);
    // A position the offer does not sell for that building gets a warning and changes nothing.
    Json Select(Json& record, const Json& request) const;
    // Refused while the offer runs.
    Json Init(Json& record, const Json& request) const;

    // Whether the offer sells the position to the building it has selected.
    static bool SellsSelected(const Json& offer, std::int64_t position);
    // Adds the selected building's slots on the server; the client adds them on the paid position.
    static void CreditSelected(Json& record, Json& offer);

private:
    Clock _clock;
};

} // namespace devserver
