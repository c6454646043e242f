/*
 * Maps a character order's keys and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerPersOrder> {
    using T = ServerPersOrder;
    // "it" is what the character asks for and "rit" what the player gets, the same pair as in
    // ServerCarOrder.
    static constexpr auto Fields = std::make_tuple(
        Field("src", &T::Source),
        Field("it", &T::NeedItems),
        Field("rit", &T::Reward),
        Field("tm", &T::Time),
        Field("advert_id", &T::AdvertId),
        Field("advert_reward", &T::AdvertReward));
};

template struct engine::json::RecordCodec<ServerPersOrder>;
