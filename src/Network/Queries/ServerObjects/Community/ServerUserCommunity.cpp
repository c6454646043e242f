/*
 * Maps the player's own membership to its keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserCommunity> {
    using T = ServerUserCommunity;
    // "rtm" is 64 bits wide here but an int in ServerCommunity, and "channels" holds a single
    // channel despite its plural key.
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("tm", &T::Time),
        Field("rtm", &T::RacingTime),
        Field("invites", &T::Invites),
        Field("channels", &T::Channel));
};

template struct engine::json::RecordCodec<ServerUserCommunity>;
