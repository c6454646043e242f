#pragma once
// The lock of a shop item: the story island whose completion lifts it and,
// when it can be bought off, its unlock price.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

class ShopItemLocker {
public:
    // The first cost; none without one.
    std::optional<ItemCount> Price() const;
    bool CanUnlock() const { return Cost && !Cost->empty(); }
    int SortParam() const { return LockByIslandId; }
    // "locked_by_island" with the island's title.
    std::string Description() const;

    int LockByIslandId = 0;
    std::optional<std::vector<ItemCount>> Cost;
};

ENGINE_JSON_RECORD(ShopItemLocker);
