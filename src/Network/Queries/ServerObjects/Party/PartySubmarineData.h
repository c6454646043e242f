#pragma once
// The "submarine" section of the Hawaii party's record. Every key may be
// missing; a missing key changes nothing.

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <vector>

// The sequences dealt for the next run: pattern ids and ingredient item ids.
struct PartySubmarineMapCycleData {
    std::optional<std::vector<std::int32_t>> Start;
    std::optional<std::vector<std::int32_t>> Cycle;
    std::optional<std::vector<std::int32_t>> Bottom;
    std::optional<std::vector<std::int32_t>> IngredientStart;
    std::optional<std::vector<std::int32_t>> IngredientCycle;
};

ENGINE_JSON_RECORD(PartySubmarineMapCycleData);

// Additions to the store: item id to count.
struct PartySubmarineStore {
    std::optional<engine::json::OrderedMap<std::int32_t, std::int32_t>> Items;
};

ENGINE_JSON_RECORD(PartySubmarineStore);

struct PartySubmarineData {
    std::optional<std::int32_t> MapId;
    std::optional<PartySubmarineMapCycleData> Maps;
    // Element id to level, in the record's order.
    std::optional<engine::json::OrderedMap<std::int32_t, std::int32_t>> Upgrades;
    // Server time (seconds) from which free fuel can be taken.
    std::optional<std::int64_t> Free;
    std::optional<std::int32_t> FreeCount;
    std::optional<std::int32_t> Pos;
    std::optional<PartySubmarineStore> Store;
};

ENGINE_JSON_RECORD(PartySubmarineData);
