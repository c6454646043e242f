/*
 * Maps the two column tables of the forest field, kinds and health, and compiles their codec.
 */
#include "Network/Queries/ServerObjects/Party/PartyForestMapData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyForestMapData> {
    using T = PartyForestMapData;
    static constexpr auto Fields = std::make_tuple(Field("type", &T::Types), Field("hp", &T::Healths));
};

template struct engine::json::RecordCodec<PartyForestMapData>;
