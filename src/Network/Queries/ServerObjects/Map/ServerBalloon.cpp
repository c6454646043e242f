/*
 * Maps the balloon record; both fields carry OmitDefault because their defaults mean no change,
 * not a reset.
 */
#include "Network/Queries/ServerObjects/Map/ServerBalloon.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerBalloon> {
    using T = ServerBalloon;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time).OmitDefault(),
        Field("bombs", &T::Bombs).OmitDefault());
};

template struct engine::json::RecordCodec<ServerBalloon>;
