/*
 * Maps a received gift to JSON; user is a map keyed by uid, even for a single sender.
 */
#include "Network/Queries/ServerObjects/Gifts/ServerGift.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerGift> {
    using T = ServerGift;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("its", &T::Items),
        Field("user", &T::User));
};

template struct engine::json::RecordCodec<ServerGift>;
