/*
 * Maps the JSON of a pass threshold to its record and instantiates the codec for it.
 */
#include "Network/Queries/ServerObjects/Estate2/ServerEstateBattlePassThreshold.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstateBattlePassThreshold> {
    using T = ServerEstateBattlePassThreshold;
    // The reward is split over entities, items and h_items; keep h_items on its own member, or
    // hidden rewards mix with shown ones.
    static constexpr auto Fields = std::make_tuple(
        Field("cnt", &T::Count),
        Field("entities", &T::EntityReward),
        Field("items", &T::ItemsReward),
        Field("h_items", &T::HiddenItemsReward),
        Field("icon", &T::RewardIcon),
        Field("name", &T::OverrideName),
        Field("desc", &T::OverrideDesc),
        Field("go_to_farm", &T::GoToFarm));
};

template struct engine::json::RecordCodec<ServerEstateBattlePassThreshold>;
