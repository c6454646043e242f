#pragma once
// The game server's rules for the grill bar ("grillbar"/"orders"/"slots" of a
// player record, by slot index: "in_items" asked for, "out_items" given, "tm"
// the end of the cooldown, "speedup" its price). "grillbar_order_end" takes
// the items asked for, gives the reward and starts the cooldown;
// "grillbar_order_speedup" ends a running cooldown for its price. A refused
// command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class GrillBarRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t Cooldown = 900;

    explicit GrillBarRules(Clock clock);

    // The slot is the request's "slot_id".
    Json CompleteOrder(Json& record, const Json& request) const;
    Json SpeedUp(Json& record, const Json& request) const;

private:
    Json* SlotOf(Json& record, const Json& request) const;
    Json Answer(const Json& record, const Json& request, const Json& slot) const;

    Clock _clock;
};

} // namespace devserver
