#pragma once
// The game server's rules for the marathons of a player record. The daily
// marathon ("mrthn": "day" from 1, "rwrd" the reward of each day, "end" the
// taken flags): "marathon" gives today's reward, twice for a watched advert
// ("adp_id"). The weekly one ("mrthn2": "day" counted from 0, "next_day" the
// moment the next day starts, "week_reward" the weeks and "days_reward" the
// chest groups, each with "sday" and its days in "data"): "marathon_week"
// gives today's day of the current week once its moment has come and moves
// the marathon on a day; "marathon_days" gives a chest whose day
// ("sday" + its number) has come. Items go to "items", entities to "store".
// A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class MarathonRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t DaySeconds = 86'400;

    explicit MarathonRules(Clock clock);

    Json TakeDailyReward(Json& record, const Json& request) const;
    // The request's "week" and "day".
    Json TakeWeekReward(Json& record, const Json& request) const;
    // The request's "group" and "day".
    Json TakeChest(Json& record, const Json& request) const;

private:
    Clock _clock;
};

} // namespace devserver
