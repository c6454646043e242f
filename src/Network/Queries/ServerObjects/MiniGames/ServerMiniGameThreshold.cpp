/*
 * Maps a threshold to JSON and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameThreshold.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameThreshold> {
    using T = ServerMiniGameThreshold;
    // The items key is "its" here, not "items" as in the mini-game reward, so the two mappings are
    // not interchangeable.
    static constexpr auto Fields = std::make_tuple(
        Field("its", &T::Items),
        Field("cnt", &T::Count),
        Field("eid", &T::EntityId),
        Field("end", &T::End));
};

template struct engine::json::RecordCodec<ServerMiniGameThreshold>;
