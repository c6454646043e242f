#pragma once
// One tool pack of the party forest as the server sends it.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct PartyForestPackData {
    std::optional<std::int32_t> Cooldown;
    // The advert point whose advert doubles the free pack.
    std::optional<std::int32_t> AdpId;
    std::optional<std::vector<ItemCount>> OutItems;
    // Absent for the free pack and the real-money pack.
    std::optional<std::vector<ItemCount>> InItems;
    // The bank position of the real-money pack.
    std::optional<std::int32_t> BankPos;
    // Server seconds until which the pack waits.
    std::optional<std::int32_t> EndTime;
};

ENGINE_JSON_RECORD(PartyForestPackData);
