/*
 * Gives the rating answer a codec that maps no keys.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameRating.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameRating> {
    // The empty tuple still supplies the Fields member.
    static constexpr auto Fields = std::make_tuple();
};

template struct engine::json::RecordCodec<ServerMiniGameRating>;
