/*
 * Maps the estate's level, experience and reward to their keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Estate/ServerEstate.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstate> {
    using T = ServerEstate;
    // "need_exp" looks ahead to the next level and "last_need_exp" back to the current one, so
    // swapping them would still compile.
    static constexpr auto Fields = std::make_tuple(
        Field("level", &T::Level),
        Field("need_exp", &T::NeedExp),
        Field("money_it", &T::MoneyItemId),
        Field("exp_it", &T::ExpItemId),
        Field("last_need_exp", &T::LastNeedExp),
        Field("view_reg", &T::ViewedRegions),
        Field("levelup_reward", &T::LevelUpReward));
};

template struct engine::json::RecordCodec<ServerEstate>;
