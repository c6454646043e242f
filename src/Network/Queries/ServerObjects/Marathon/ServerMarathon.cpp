/*
 * Maps the daily marathon to JSON. "end" is no time but the list of taken flags, which runs
 * parallel to the days in "rwrd".
 */
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMarathon> {
    using T = ServerMarathon;
    static constexpr auto Fields = std::make_tuple(
        Field("next_day", &T::NextDay),
        Field("day", &T::Day),
        Field("rwrd", &T::Reward),
        Field("end", &T::RewardReceived));
};

template struct engine::json::RecordCodec<ServerMarathon>;
