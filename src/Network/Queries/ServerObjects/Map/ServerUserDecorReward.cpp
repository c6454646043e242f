/*
 * Maps a decor reward of a map to JSON. Each member is optional, so a count of 0 in "cnt" stays
 * distinct from no count at all.
 */
#include "Network/Queries/ServerObjects/Map/ServerUserDecorReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserDecorReward> {
    using T = ServerUserDecorReward;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Tm),
        Field("max", &T::Max),
        Field("rwrd", &T::Rwrd),
        Field("cnt", &T::Cnt),
        Field("advert_id", &T::AdvertId),
        Field("advert_reward", &T::Advert));
};

template struct engine::json::RecordCodec<ServerUserDecorReward>;
