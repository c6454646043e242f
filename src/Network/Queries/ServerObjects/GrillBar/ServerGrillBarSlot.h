#pragma once
// One slot of the grill bar.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerGrillBarSlot {
    std::string Icon;
    // Items the slot consumes.
    std::optional<std::vector<ItemCount>> InItems;
    // Items the slot produces.
    std::optional<std::vector<ItemCount>> OutItems;
    // Time at which the cooldown ends; absent: no cooldown.
    std::optional<std::int64_t> Cooldown;
    // Price to end the cooldown at once.
    std::optional<std::vector<ItemCount>> SpeedUpPrice;

    // Ends the cooldown now, after a paid speed-up.
    void ResetCD();
};

ENGINE_JSON_RECORD(ServerGrillBarSlot);
