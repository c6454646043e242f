#pragma once
// One reward of one row of the party pass: the pass stars that open it, what
// it gives and whether it has been taken.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <optional>
#include <vector>

class RewardItem {
public:
    std::int32_t Stars = 0;
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
    bool IsTaken = false;

    void Take() { IsTaken = true; }
};
