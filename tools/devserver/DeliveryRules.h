#pragma once
// The game server's rules for the delivery car ("scarinit", "scarfind",
// "scarbuyit", "scarcancel", "scargetit", "scarup") on a stored player record's
// "scar" section. A search is paid by delivery kind ("searchcar.json": "price",
// or "dprice" while a sale runs) and runs for the kind's days; asked for an item
// the farm can deliver ("scar2" of "items.json" above 0), the car offers
// OFFER_COUNTS of it, each for coins by the item's delivery value. A bought
// offer waits as "cnt" until taken, then the driver rests REST_SECONDS, which a
// "ticket_scar" cuts short. A refused command changes nothing and gets the
// error answer.

#include "tools/devserver/JsonFields.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace devserver {

class DeliveryRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Kinds; // "searchcar.json"
        const Json& Items; // "items.json"
    };

    static constexpr std::array<int, 3> OFFER_COUNTS{5, 10, 20};
    static constexpr std::int64_t REST_SECONDS = 3600;
    static constexpr std::int64_t DAY_SECONDS = 86400;

    DeliveryRules(Catalogue catalogue, Clock clock);

    Json Init(Json& record, const Json& request) const;
    Json Find(Json& record, const Json& request) const;
    Json Buy(Json& record, const Json& request) const;
    Json Cancel(Json& record, const Json& request) const;
    Json Take(Json& record, const Json& request) const;
    Json SpeedUp(Json& record, const Json& request) const;

private:
    const Json* KindById(std::int64_t kindId) const;
    // Why a new search cannot start now; none when it can.
    std::optional<std::string> BusyReason(const Json& delivery) const;
    static Json& Delivery(Json& record);
    static Json Answer(const Json& record, bool withItems);

    const Json& _kinds;
    const Json& _items;
    Clock _clock;
};

} // namespace devserver
