/*
 * Maps the stored and the running buffs to their keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Buffs/ServerUserBuffs.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserBuffs> {
    using T = ServerUserBuffs;
    // Both lists are optional, so an absent list stays distinct from an empty one.
    static constexpr auto Fields = std::make_tuple(
        Field("store", &T::Store),
        Field("active", &T::Active));
};

template struct engine::json::RecordCodec<ServerUserBuffs>;
