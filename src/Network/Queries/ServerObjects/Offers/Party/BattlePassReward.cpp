/*
 * Maps a pass reward to JSON, with items and entities as independent optional lists, and
 * instantiates its codec.
 */
#include "Network/Queries/ServerObjects/Offers/Party/BattlePassReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<BattlePassReward> {
    using T = BattlePassReward;
    static constexpr auto Fields = std::make_tuple(Field("items", &T::Items), Field("entities", &T::Entities));
};

template struct engine::json::RecordCodec<BattlePassReward>;
