/*
 * Maps a leading player to JSON and instantiates its codec; unlike the community leader, the
 * player is a typed record, not a raw value.
 */
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperUserLeader.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerNewspaperUserLeader> {
    using T = ServerNewspaperUserLeader;
    static constexpr auto Fields = std::make_tuple(
        Field("user", &T::User),
        Field("score", &T::Score),
        Field("text", &T::Text));
};

template struct engine::json::RecordCodec<ServerNewspaperUserLeader>;
