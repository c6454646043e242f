/*
 * Ties the one- and two-letter JSON keys of an achievement record to its members, then
 * instantiates the record's codec from that table.
 */
#include "Network/Queries/ServerObjects/Achievements/ServerUserAchievement.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserAchievement> {
    using T = ServerUserAchievement;
    static constexpr auto Fields = std::make_tuple(
        Field("p", &T::Rank),
        Field("v", &T::Value),
        Field("tm", &T::Time),
        Field("s", &T::RankStates));
};

template struct engine::json::RecordCodec<ServerUserAchievement>;
