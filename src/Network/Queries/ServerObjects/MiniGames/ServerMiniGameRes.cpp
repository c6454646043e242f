/*
 * Binds a result's short keys to its two optional members, "cnt" to a plain int and "tm" to a
 * 64-bit time.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameRes.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameRes> {
    using T = ServerMiniGameRes;
    static constexpr auto Fields = std::make_tuple(
        Field("cnt", &T::Count),
        Field("tm", &T::Time));
};

template struct engine::json::RecordCodec<ServerMiniGameRes>;
