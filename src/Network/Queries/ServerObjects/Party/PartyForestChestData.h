#pragma once
// One chest of the party forest as the server sends it.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct PartyForestChestData {
    // The price of skipping the wait (the wire spells it "spedup").
    std::optional<std::vector<ItemCount>> SpeedupItems;
    std::optional<std::vector<ItemCount>> OutItems;
    // Keys, or premium currency only.
    std::optional<std::vector<ItemCount>> InItems;
    // Server seconds at which the chest opens again.
    std::optional<std::int32_t> EndTime;
};

ENGINE_JSON_RECORD(PartyForestChestData);
