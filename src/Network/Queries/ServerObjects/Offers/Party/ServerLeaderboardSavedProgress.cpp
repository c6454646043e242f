/*
 * Maps a player's saved leaderboard progress to JSON.
 */
#include "Network/Queries/ServerObjects/Offers/Party/ServerLeaderboardSavedProgress.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerLeaderboardSavedProgress> {
    using T = ServerLeaderboardSavedProgress;
    // UserId is left out because it is the entry's key, so it must be set separately after
    // decoding.
    static constexpr auto Fields =
        std::make_tuple(Field("progress", &T::Progress), Field("progress_tm", &T::ProgressTime));
};

template struct engine::json::RecordCodec<ServerLeaderboardSavedProgress>;
