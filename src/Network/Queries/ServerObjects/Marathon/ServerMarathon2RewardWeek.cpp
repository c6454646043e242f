/*
 * Maps one marathon week to JSON: "sday" is its first day and "data" holds the day records under
 * their numbers.
 */
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2RewardWeek.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMarathon2RewardWeek> {
    using T = ServerMarathon2RewardWeek;
    static constexpr auto Fields = std::make_tuple(
        Field("sday", &T::StartDay),
        Field("data", &T::DaysData));
};

template struct engine::json::RecordCodec<ServerMarathon2RewardWeek>;
