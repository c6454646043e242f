#pragma once
// The party forest's record inside the party's record ("forest"): the field,
// its rewards, the chests and the tool packs. Absent members change nothing.

#include "Network/Queries/ServerObjects/Party/PartyForestChestData.h"
#include "Network/Queries/ServerObjects/Party/PartyForestMapData.h"
#include "Network/Queries/ServerObjects/Party/PartyForestMapRewardData.h"
#include "Network/Queries/ServerObjects/Party/PartyForestPackData.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>

struct PartyForestData {
    // Server column -> server row (from 1) -> reward.
    using RewardColumns = engine::json::OrderedMap<int, engine::json::OrderedMap<int, PartyForestMapRewardData>>;

    // The highest server column that exists (columns count from 1).
    std::optional<std::int32_t> LastColl;
    std::optional<std::int32_t> LastMap;
    std::optional<PartyForestMapData> Map;
    std::optional<RewardColumns> Rewards;
    std::optional<engine::json::OrderedMap<int, PartyForestChestData>> Chests;
    std::optional<engine::json::OrderedMap<int, PartyForestPackData>> Packs;
};

ENGINE_JSON_RECORD(PartyForestData);
