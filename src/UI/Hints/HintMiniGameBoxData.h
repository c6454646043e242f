#pragma once
// What a mini-game reward box holds: item counts and at most one entity.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <vector>

class Entity;

struct HintMiniGameBoxData {
    HintMiniGameBoxData() = default;
    HintMiniGameBoxData(std::vector<ItemCount> items, std::shared_ptr<::Entity> entity)
        : Items(std::move(items)), Entity(std::move(entity))
    {
    }

    std::vector<ItemCount> Items;
    std::shared_ptr<::Entity> Entity;
};
