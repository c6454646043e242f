/*
 * Maps the reward's items and advert id to their keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Estate/ServerEstateReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstateReward> {
    using T = ServerEstateReward;
    // ServerEstate reaches this mapping through its "levelup_reward" member.
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("advert_id", &T::AdvertId));
};

template struct engine::json::RecordCodec<ServerEstateReward>;
