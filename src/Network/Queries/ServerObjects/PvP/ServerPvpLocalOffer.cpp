/*
 * Binds the player's contest entry to its short keys: "c" is the airship's capacity and "tm" the
 * end time.
 */
#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerPvpLocalOffer> {
    using T = ServerPvpLocalOffer;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("c", &T::Capacity),
        Field("tm", &T::EndTime));
};

template struct engine::json::RecordCodec<ServerPvpLocalOffer>;
