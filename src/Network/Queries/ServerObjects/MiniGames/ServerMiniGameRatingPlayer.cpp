/*
 * Maps one rating place to JSON, with the player under "user" and the optional points under
 * "score", and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameRatingPlayer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameRatingPlayer> {
    using T = ServerMiniGameRatingPlayer;
    static constexpr auto Fields = std::make_tuple(
        Field("user", &T::User),
        Field("score", &T::Score));
};

template struct engine::json::RecordCodec<ServerMiniGameRatingPlayer>;
