/*
 * Describes the JSON form of a production slot, which both the submarine and the forest player
 * hold in a map keyed by slot number.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarineSlot.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameSubmarineSlot> {
    using T = ServerMiniGameSubmarineSlot;
    // "contr_tm" needs the 64-bit member; "tm" is an int.
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Tm),
        Field("contr_tm", &T::ContrTm),
        Field("speedup", &T::Speedup),
        Field("in_items", &T::InItems),
        Field("out_items", &T::OutItems));
};

template struct engine::json::RecordCodec<ServerMiniGameSubmarineSlot>;
