/*
 * Maps the weekly marathon to JSON; "days_reward" and "week_reward" use the same week record, so a
 * change to that record's mapping affects both.
 */
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMarathon2> {
    using T = ServerMarathon2;
    static constexpr auto Fields = std::make_tuple(
        Field("day", &T::Day),
        Field("next_day", &T::NextDay),
        Field("days_reward", &T::DaysReward),
        Field("week_reward", &T::WeekReward),
        Field("tz", &T::TimeZone));
};

template struct engine::json::RecordCodec<ServerMarathon2>;
