/*
 * Ties the short JSON keys of a community record to its members and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Racing/ServerRacingCommunity.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRacingCommunity> {
    using T = ServerRacingCommunity;
    // "ru" and "au" fill members of the same type, so swapping them would still compile.
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("res", &T::Score),
        Field("num", &T::Num),
        Field("nm", &T::Name),
        Field("img", &T::Img),
        Field("ru", &T::Users),
        Field("au", &T::ActiveUsers),
        Field("ra", &T::AnimalData),
        Field("data", &T::Tasks));
};

template struct engine::json::RecordCodec<ServerRacingCommunity>;
