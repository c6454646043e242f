/*
 * Maps a channel's three strings to their keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerChannel> {
    using T = ServerChannel;
    // The server id travels under "db", a key that does not resemble the member's name.
    static constexpr auto Fields = std::make_tuple(
        Field("name", &T::Name),
        Field("db", &T::ServerId),
        Field("pool", &T::Pool));
};

template struct engine::json::RecordCodec<ServerChannel>;
