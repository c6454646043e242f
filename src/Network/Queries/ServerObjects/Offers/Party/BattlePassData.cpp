/*
 * Maps the party pass to JSON and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/Offers/Party/BattlePassData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<BattlePassData> {
    using T = BattlePassData;
    // Mind the crossed names: the key "stars" fills the row thresholds in Stages, while the member
    // Stars is filled from "progress".
    static constexpr auto Fields = std::make_tuple(
        Field("stars", &T::Stages),
        Field("reward", &T::Rewards),
        Field("premium_reward", &T::PremiumRewards),
        Field("progress", &T::Stars),
        Field("reward_end", &T::TakenRewards),
        Field("premium_reward_end", &T::TakenPremiumRewards),
        Field("totem", &T::Idol));
};

template struct engine::json::RecordCodec<BattlePassData>;
