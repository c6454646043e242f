#pragma once
// The "beauty_saloon" section of the Hawaii party's record. Every key may be
// missing; a missing key changes nothing.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct BeautySaloonData {
    // Tile ids row by row; 0 is an empty square.
    std::optional<std::vector<std::int32_t>> FieldState;
    // Entry k is the extra reward of max tile k.
    std::optional<std::vector<std::vector<ItemCount>>> Rewards;
    // The extra reward of a max tile beyond Rewards.
    std::optional<std::vector<ItemCount>> NextReward;
    std::optional<std::int32_t> BuyMoveBankPosition;
    std::optional<std::int32_t> StepsBoughted;
    // Game-clock seconds at which the next game may start.
    std::optional<std::int64_t> NextGameTime;
    std::optional<ItemCount> SpeedUpPrice;
};

ENGINE_JSON_RECORD(BeautySaloonData);
