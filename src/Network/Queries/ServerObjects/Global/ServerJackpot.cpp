/*
 * Maps the last jackpot win to its JSON keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Global/ServerJackpot.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerJackpot> {
    using T = ServerJackpot;
    // The two times differ in width: tm is 32-bit unsigned, ntm 64-bit signed.
    static constexpr auto Fields = std::make_tuple(
        Field("uid", &T::Uid),
        Field("level", &T::Level),
        Field("tm", &T::JackpotTime),
        Field("ntm", &T::Ntm),
        Field("cnt", &T::Cnt),
        Field("fn", &T::Fn),
        Field("avatar", &T::Avatar),
        Field("ln", &T::Ln));
};

template struct engine::json::RecordCodec<ServerJackpot>;
