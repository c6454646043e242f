/*
 * Ties the reward's JSON keys to its members and instantiates the codec; the place travels under
 * the bare key "n".
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameReward> {
    using T = ServerMiniGameReward;
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("n", &T::Place),
        Field("eid", &T::EntityId));
};

template struct engine::json::RecordCodec<ServerMiniGameReward>;
