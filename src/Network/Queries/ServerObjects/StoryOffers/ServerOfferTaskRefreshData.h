#pragma once
// How a flower day's task can be swapped for another: by an advert or for items.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferTaskRefreshData {
    // Advert point that refreshes the task.
    std::optional<int> RefreshAdvertId;
    // Catalogue item paid.
    std::optional<int> RefreshItem;
    std::optional<int> RefreshItemCount;

    // The item and count paid; none unless both are given.
    std::optional<ItemCount> RefreshPrice() const
    {
        if (!RefreshItem || !RefreshItemCount) {
            return std::nullopt;
        }
        return ItemCount(*RefreshItem, *RefreshItemCount);
    }
};

ENGINE_JSON_RECORD(ServerOfferTaskRefreshData);
