#pragma once
// The game server's day progress of the flower events ("fw", "fw2" to "fw5",
// "fw_ny"): when a command leaves the player with more of an item than
// before, the first day not taken of each started week whose task collects
// that item ("data": {"item": {"id"}}) counts the gain towards its "cnt", up to
// it, while the event's time runs. The answer then carries the changed "action"
// section.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class FlowerWeekRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit FlowerWeekRules(Clock clock) : _clock(std::move(clock)) {}

    // `itemsBefore` is the record's "items" section before the command ran.
    void CountCollected(Json& record, const Json& itemsBefore, Json& answer) const;

private:
    static bool CountIn(Json& week, const Json& record, const Json& itemsBefore);

    Clock _clock;
};

} // namespace devserver
