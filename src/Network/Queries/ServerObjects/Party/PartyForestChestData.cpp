/*
 * Maps one forest chest's keys and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Party/PartyForestChestData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyForestChestData> {
    using T = PartyForestChestData;
    // "in_items" is what the player pays and "out_items" what the chest gives.
    static constexpr auto Fields = std::make_tuple(
        Field("spedup", &T::SpeedupItems),
        Field("out_items", &T::OutItems),
        Field("in_items", &T::InItems),
        Field("tm", &T::EndTime));
};

template struct engine::json::RecordCodec<PartyForestChestData>;
