/*
 * Maps the lottery record with optional members, so a missing fused differs from 0, which means a
 * free draw is left.
 */
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerLottery> {
    using T = ServerLottery;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::JackpotTime),
        Field("rit", &T::Rit),
        Field("rcnt", &T::Rcnt),
        Field("s", &T::S),
        Field("it", &T::It),
        Field("fused", &T::Fused));
};

template struct engine::json::RecordCodec<ServerLottery>;
