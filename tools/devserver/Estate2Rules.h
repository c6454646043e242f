#pragma once
// The game server's rules for the second estate ("estate2" of a player
// record): the postman's series ("orders": "tm" the end of the rest,
// "order_etm" the series' deadline, "slots", "number" of "need_orders",
// "end", "tutor", "reward", "global_speed_up"), the treasury pass
// ("battlepass": "thrs" with "cnt", "rwrds", "th_it" the cup item) and the
// restorer ("restorer": "tm" the next renewal, "orders" by id). A refused
// command changes nothing and gets the error answer; an accepted one answers
// with the player's items and the whole "estate2".

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class Estate2Rules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    // The postman's rest after an order, the time a new series has, and the restorer's renewal period.
    static constexpr std::int64_t PostmanRest = 3600;
    static constexpr std::int64_t SeriesTime = 86400;
    static constexpr std::int64_t RestorerRenewal = 43200;
    static constexpr std::int64_t Crystals = 2;

    explicit Estate2Rules(Clock clock);

    // "slot_id": the slot of the current order served; the tutorial's series takes nothing.
    Json EndOrder(Json& record, const Json& request) const;
    // "global_speed_up": the price paid, which must be the record's first price.
    Json SpeedUp(Json& record, const Json& request) const;
    Json Cancel(Json& record, const Json& request) const;
    // Only a failed series starts again.
    Json Restart(Json& record, const Json& request) const;
    // The reward of a complete series (with "advert_reward" when the advert
    // keys come for its "advert_id"); a new series follows the rest.
    Json TakeReward(Json& record, const Json& request) const;
    // "tid": a reached threshold not yet rewarded.
    Json PassReward(Json& record, const Json& request) const;
    // Opens every restorer order again until the next renewal.
    Json InitRestorerOrders(Json& record, const Json& request) const;
    // "id": an open restorer order whose items are held.
    Json EndRestorerOrder(Json& record, const Json& request) const;

private:
    Json* Part(Json& record, const char* key) const;
    void StartSeries(Json& orders, std::int64_t rest) const;
    static Json Answer(const Json& record);

    Clock _clock;
};

} // namespace devserver
