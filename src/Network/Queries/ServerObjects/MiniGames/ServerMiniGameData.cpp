/*
 * Maps the running game to JSON. "players" is held as a raw value and left out when unset;
 * PlayersAs converts it on each call to the player record the caller names.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameData> {
    using T = ServerMiniGameData;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Tm),
        Field("etm", &T::Etm),
        Field("ctm", &T::Ctm),
        Field("tid", &T::Tid),
        Field("game_type", &T::GameType),
        Field("players", &T::PlayersObject).OmitDefault(),
        Field("rwrd", &T::Rewards),
        Field("box_rwrd", &T::BoxRewards));
};

template struct engine::json::RecordCodec<ServerMiniGameData>;
