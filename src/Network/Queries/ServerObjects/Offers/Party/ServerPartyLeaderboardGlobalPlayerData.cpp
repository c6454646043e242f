/*
 * Maps a global leaderboard entry to JSON, in which the player's info sits one level down, inside
 * "user".
 */
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardGlobalPlayerData.h"

#include "engine/json/RecordCodec.h"

// This wrapper exists for the nesting: an entry looks like {"user": {"info": ...}, "score": 5}.
template <>
struct engine::json::Mapping<ServerPartyLeaderboardGlobalPlayerData::UserData> {
    using T = ServerPartyLeaderboardGlobalPlayerData::UserData;
    static constexpr auto Fields = std::make_tuple(Field("info", &T::Info));
};

template <>
struct engine::json::Mapping<ServerPartyLeaderboardGlobalPlayerData> {
    using T = ServerPartyLeaderboardGlobalPlayerData;
    static constexpr auto Fields = std::make_tuple(Field("user", &T::User), Field("score", &T::Score));
};

template struct engine::json::RecordCodec<ServerPartyLeaderboardGlobalPlayerData::UserData>;
template struct engine::json::RecordCodec<ServerPartyLeaderboardGlobalPlayerData>;
