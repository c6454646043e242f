/*
 * Maps the train's keys and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrders.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerTrainOrders> {
    using T = ServerTrainOrders;
    // "rwrd" is a list of lists, one per wagon, unlike the flat list under the same key in a box;
    // "reward_box" belongs to the chest.
    static constexpr auto Fields = std::make_tuple(
        Field("rail", &T::Groups),
        Field("rwrd", &T::RewardForGroup),
        Field("reward_box", &T::RewardBox),
        Field("skin_reward", &T::SkinRewardForGroup),
        Field("tm", &T::TimeStart),
        Field("etm", &T::TimeEnd),
        Field("buff", &T::Buff));
};

template struct engine::json::RecordCodec<ServerTrainOrders>;
