/*
 * Ties "etm" and "act" to the period data; EndTime starts at 0, while Act can tell absent from 0.
 */
#include "Network/Queries/ServerObjects/Rating/ServerRatingAllData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRatingAllData> {
    using T = ServerRatingAllData;
    static constexpr auto Fields = std::make_tuple(
        Field("etm", &T::EndTime),
        Field("act", &T::Act));
};

template struct engine::json::RecordCodec<ServerRatingAllData>;
