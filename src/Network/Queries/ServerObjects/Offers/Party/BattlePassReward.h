#pragma once
// One reward of the party pass as the server sends it: items, entities or both.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct BattlePassReward {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
};

ENGINE_JSON_RECORD(BattlePassReward);
