/*
 * Reads the race's rewards in two parts, the result reward under "r" and the thresholds reward
 * under "t".
 */
#include "Network/Queries/ServerObjects/Racing/ServerRacesRewards.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRacesRewards> {
    using T = ServerRacesRewards;
    static constexpr auto Fields = std::make_tuple(
        Field("r", &T::ResultReward),
        Field("t", &T::ThresholdsReward));
};

template struct engine::json::RecordCodec<ServerRacesRewards>;
