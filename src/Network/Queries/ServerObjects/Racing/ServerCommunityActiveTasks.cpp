/*
 * Reads a community's race tasks. "data" maps each uid to a list, so one uid can hold several
 * tasks, and "lcalc" is a number serving as a flag.
 */
#include "Network/Queries/ServerObjects/Racing/ServerCommunityActiveTasks.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerCommunityActiveTasks> {
    using T = ServerCommunityActiveTasks;
    static constexpr auto Fields = std::make_tuple(
        Field("lid", &T::LeagueId),
        Field("lcalc", &T::IsCounted),
        Field("buy", &T::AdditionalSlotCount),
        Field("rwrd", &T::Rewards),
        Field("data", &T::Data));
};

template struct engine::json::RecordCodec<ServerCommunityActiveTasks>;
