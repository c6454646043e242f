/*
 * Ties current and old place and score to their keys; all four members share one type, so a mix-up
 * would still compile.
 */
#include "Network/Queries/ServerObjects/Rating/ServerRatingData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRatingData> {
    using T = ServerRatingData;
    static constexpr auto Fields = std::make_tuple(
        Field("rank", &T::Rank),
        Field("score", &T::Score),
        Field("rank_old", &T::RankOld),
        Field("score_old", &T::ScoreOld));
};

template struct engine::json::RecordCodec<ServerRatingData>;
