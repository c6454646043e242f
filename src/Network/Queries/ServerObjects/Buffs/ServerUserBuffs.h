#pragma once
// The player's buffs ("buff"): those in store and those running.

#include "Static/Items/ItemCountTime.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerUserBuffs {
    // Buff item ids held in store.
    std::optional<std::vector<int>> Store;
    // Running buffs with their times.
    std::optional<std::vector<ItemCountTime>> Active;
};

ENGINE_JSON_RECORD(ServerUserBuffs);
