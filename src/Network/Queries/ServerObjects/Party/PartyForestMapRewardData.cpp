/*
 * Maps a forest cell's reward keys and compiles the codec; "in_items" is the troll's wish,
 * "out_items" what the cell gives.
 */
#include "Network/Queries/ServerObjects/Party/PartyForestMapRewardData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyForestMapRewardData> {
    using T = PartyForestMapRewardData;
    static constexpr auto Fields = std::make_tuple(
        Field("type", &T::Type),
        Field("out_items", &T::OutItems),
        Field("in_items", &T::InItems));
};

template struct engine::json::RecordCodec<PartyForestMapRewardData>;
