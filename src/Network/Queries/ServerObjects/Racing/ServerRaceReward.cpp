/*
 * Reads one race reward. "end" is a number here, above 0 once taken, not a bool as in ServerQuest.
 */
#include "Network/Queries/ServerObjects/Racing/ServerRaceReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRaceReward> {
    using T = ServerRaceReward;
    static constexpr auto Fields = std::make_tuple(
        Field("end", &T::End),
        Field("its", &T::Items));
};

template struct engine::json::RecordCodec<ServerRaceReward>;
