/*
 * Maps the forest record's keys and compiles its codec; the map, rewards, chests and packs are
 * nested records with their own key tables.
 */
#include "Network/Queries/ServerObjects/Party/PartyForestData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyForestData> {
    using T = PartyForestData;
    static constexpr auto Fields = std::make_tuple(
        Field("last_coll", &T::LastColl),
        Field("last_map", &T::LastMap),
        Field("map", &T::Map),
        Field("map_reward", &T::Rewards),
        Field("chests", &T::Chests),
        Field("packs", &T::Packs));
};

template struct engine::json::RecordCodec<PartyForestData>;
