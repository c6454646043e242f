/*
 * Maps the friend rewards record; in rwrd, outer key 3 and inner key 17 mean object 17 in area 3.
 */
#include "Network/Queries/ServerObjects/FriendRewards/ServerFriendRewards.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerFriendRewards> {
    using T = ServerFriendRewards;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("rwrd", &T::Reward),
        Field("error", &T::Error));
};

template struct engine::json::RecordCodec<ServerFriendRewards>;
